// The result hand-off's rules on plain values: when the rating prompt is due, which screen a win opens first
// (a versus win never asks for a rating), when the hard-level gift is due and its key, the texts under the rewards
// and the video coin button's names by kind of level.
#include <gtest/gtest.h>

#include <string>

#include "app/SdkTypes.h"
#include "level/HandOffRules.h"

namespace flow {
namespace {

// The prompt needs a level of at least 20 that divides by ten, with both flags clear; either flag
// alone is enough to hold it back.
TEST(HandOffRating, DueEveryTenthLevelFromTwentyOncePerRunUntilAnswered) {
  struct Case {
    int level;
    bool offered;
    bool answered;
    bool due;
  };
  // Levels 10, 0 and -20 also divide by ten, so these rows fail if the lower bound of 20 is lost
  // and only the remainder is tested.
  const Case cases[] = {
      {20, false, false, true},   {30, false, false, true},  {1750, false, false, true}, {19, false, false, false},
      {21, false, false, false},  {25, false, false, false}, {10, false, false, false},  {0, false, false, false},
      {-20, false, false, false}, {30, true, false, false},  {20, false, true, false},   {40, true, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ratingDue(c.offered, c.answered, c.level), c.due)
        << "level " << c.level << (c.offered ? ", offered" : "") << (c.answered ? ", answered" : "");
  }
}

TEST(HandOffScreen, HardGiftDueOnUntakenHardMapLevels) {
  // The arguments are hard, already taken and level. 1750 is the last level that still gives the
  // gift, and 1751 is the first that does not.
  EXPECT_TRUE(hardGiftDue(true, false, 1750));
  EXPECT_FALSE(hardGiftDue(true, false, 1751));
  EXPECT_FALSE(hardGiftDue(true, true, 40));
  EXPECT_FALSE(hardGiftDue(false, false, 40));
}

TEST(HandOffScreen, RatingBeforeHardGiftBeforeWinPopup) {
  // Level 40, hard, its gift not taken, the prompt due: everything is due at once.
  WinState all;
  // The fields not set here keep their WinState defaults, and the first row relies on them: rating
  // allowed, not yet offered or answered, gift not taken.
  all.curLevel = 40;
  all.hardLevel = true;
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*change)(WinState&);
    WinScreen expected;
  };
  // A row aimed at a later screen must first switch off the earlier ones. Level 40 would still ask
  // for a rating with the gift taken, so that row also sets ratingAnswered; 1750 divides by ten
  // too, so its row clears ratingAllowed.
  const Case cases[] = {
      {"everything due: only the prompt", [](WinState&) {}, WinScreen::RatingPrompt},
      {"a versus win never asks", [](WinState& s) { s.ratingAllowed = false; }, WinScreen::HardGift},
      {"offered in this run", [](WinState& s) { s.ratingOffered = true; }, WinScreen::HardGift},
      {"not a tenth level", [](WinState& s) { s.curLevel = 41; }, WinScreen::HardGift},
      {"gift taken", [](WinState& s) { s.ratingAnswered = true, s.giftTaken = true; }, WinScreen::WinPopup},
      {"not hard", [](WinState& s) { s.ratingAnswered = true, s.hardLevel = false; }, WinScreen::WinPopup},
      {"hard at the last level", [](WinState& s) { s.ratingAllowed = false, s.curLevel = 1750; }, WinScreen::HardGift},
      {"hard beyond the last level", [](WinState& s) { s.ratingAllowed = false, s.curLevel = 1751; },
       WinScreen::WinPopup},
  };
  for (const Case& c : cases) {
    // A fresh copy for each row keeps one row's change out of the next.
    WinState s = all;
    c.change(s);
    EXPECT_EQ(winScreen(s), c.expected) << c.what;
  }
  EXPECT_STREQ(winScreenName(WinScreen::RatingPrompt), "the rating prompt");
  EXPECT_STREQ(winScreenName(WinScreen::HardGift), "the hard-level gift");
  EXPECT_STREQ(winScreenName(WinScreen::WinPopup), "the win popup");
}

TEST(HandOffTexts, GiftKeyAmountsAndLives) {
  // The level number is part of the stored key, so each level's gift is remembered separately. A
  // changed format would make gifts already taken look untaken.
  EXPECT_EQ(hardGiftKey(37), "Hard_gift_37_get");
  EXPECT_EQ(amountText(kHardGiftCoins), "x50");
  EXPECT_EQ(amountText(kVideoCoinReward), "x30");
  EXPECT_EQ(livesText(kHardGiftVideoLives), "20:00");
  // The argument is in seconds: 65 is one minute and five seconds, each part padded to two digits.
  EXPECT_EQ(livesText(65), "01:05");
  EXPECT_EQ(livesText(0), "00:00");
  // A negative time is shown as zero, without a minus sign.
  EXPECT_EQ(livesText(-5), "00:00");
}

TEST(HandOffCoinVideo, TheEventLevelHasItsOwnNamesAndPlacement) {
  const CoinVideoNames& level = coinVideoNames(0);
  EXPECT_STREQ(level.show, "game_coin_show");
  EXPECT_STREQ(level.click, "game_coin_click");
  EXPECT_STREQ(level.video, "game_coin_video");
  EXPECT_EQ(level.placement, videoLevelCoins);
  const CoinVideoNames& event = coinVideoNames(1);
  EXPECT_STREQ(event.show, "carnival_coin_show");
  EXPECT_STREQ(event.click, "carnival_coin_click");
  EXPECT_STREQ(event.video, "carnival_coin_video");
  EXPECT_EQ(event.placement, videoCarnivalCoins);
  // Only scene type 1 selects the event's set; 2 stands for the other values, which fall back to
  // the set of type 0.
  EXPECT_EQ(coinVideoNames(2).placement, videoLevelCoins) << "any other scene type plays a normal level";
}

}  // namespace
}  // namespace flow
