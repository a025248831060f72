// The game's font files.
#pragma once

namespace fonts {

// The text font of every label and button.
constexpr const char* kMikado = "fonts/MIKADO.TTF";

}  // namespace fonts
