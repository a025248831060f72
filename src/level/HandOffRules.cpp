// The result hand-off's and the level gifts' rules.
#include "level/HandOffRules.h"

#include <cstdio>

#include "app/SdkTypes.h"
#include "board/BoardGrid.h"

namespace flow {

// Decides what a won level opens first, and supplies the key, names and texts that go with it.
// winScreen tries ratingDue, then hardGiftDue, and falls back to the win popup, so a level due for
// both gets the rating prompt. The answer depends only on the WinState passed in; nothing here
// remembers an earlier call.
bool ratingDue(bool offered, bool answered, int curLevel) {
  return !offered && !answered && curLevel >= kFirstRatedLevel && curLevel % kRatedLevelStep == 0;
}

bool hardGiftDue(bool hardLevel, bool giftTaken, int curLevel) {
  return hardLevel && !giftTaken && curLevel <= board::kLastLevel;
}

WinScreen winScreen(const WinState& s) {
  if (s.ratingAllowed && ratingDue(s.ratingOffered, s.ratingAnswered, s.curLevel)) return WinScreen::RatingPrompt;
  if (hardGiftDue(s.hardLevel, s.giftTaken, s.curLevel)) return WinScreen::HardGift;
  return WinScreen::WinPopup;
}

const char* winScreenName(WinScreen screen) {
  switch (screen) {
    case WinScreen::RatingPrompt:
      return "the rating prompt";
    case WinScreen::HardGift:
      return "the hard-level gift";
    case WinScreen::WinPopup:
      break;
  }
  return "the win popup";
}

std::string hardGiftKey(int curLevel) { return "Hard_gift_" + std::to_string(curLevel) + "_get"; }

std::string amountText(int amount) { return "x" + std::to_string(amount); }

// Minutes are not folded into hours, so 3600 gives "60:00". The longest int input needs 11
// characters, well within the buffer.
std::string livesText(int seconds) {
  const int s = seconds > 0 ? seconds : 0;
  char text[24];
  std::snprintf(text, sizeof text, "%02d:%02d", s / 60, s % 60);
  return text;
}

const CoinVideoNames& coinVideoNames(int sceneType) {
  // Both sets are static because the function returns a reference, which must outlive the call.
  static const CoinVideoNames level{"game_coin_show", "game_coin_click", "game_coin_video", videoLevelCoins};
  static const CoinVideoNames event{"carnival_coin_show", "carnival_coin_click", "carnival_coin_video",
                                    videoCarnivalCoins};
  return sceneType == 1 ? event : level;
}

}  // namespace flow
