// The win streak as the store keeps it: the wins in a row and the streak the win-streak popup last showed. Main
// thread only.
#pragma once

namespace winstreak {

// Wins in a row ("liansheng_level", default 0).
constexpr const char* kStreakKey = "liansheng_level";
// The streak the win-streak popup last showed ("liansheng_now_level", default 0).
constexpr const char* kShownKey = "liansheng_now_level";

// Ends the streak: both keys 0. Call it inside the caller's write scope, so that it is stored with what ends it.
void reset();

}  // namespace winstreak
