// The game's font files and the look its texts share.
#pragma once

#include "engine/types.h"

namespace fonts {

// The text font of every label and button.
constexpr const char* kMikado = "fonts/MIKADO.TTF";
// The bitmap font of the amounts that rewarded videos pay.
constexpr const char* kVideoAmount = "fonts/baiibii.fnt";

// The brown outline of the game's labels (the level's texts, the map's counts and clocks).
constexpr engine::Color4B kTextOutline{165, 42, 42, 255};

}  // namespace fonts
