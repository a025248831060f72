// Reading an integer the way level texts are written: leading blanks, an optional sign, then digits; anything
// after them is ignored and a text without digits reads as 0. Values beyond int saturate instead of overflowing.
#pragma once

#include <string_view>

namespace textnum {

// The leading integer of `text`, or 0 when it has none.
int leadingInt(std::string_view text);

}  // namespace textnum
