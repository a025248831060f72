// The settings popup's switches as plain values: which picture each shows, on and off. No engine needed.
#pragma once

namespace settingsrules {

// The popup's two switches.
enum class Switch { Music, Sound };

// The picture of `which` in state `on` (a sheet frame name; never null).
inline const char* switchPicture(Switch which, bool on) {
  if (which == Switch::Music) return on ? "game/yingyue1.png" : "game/yingyue2.png";
  return on ? "game/yinxiao1.png" : "game/yinxiao2.png";
}

}  // namespace settingsrules
