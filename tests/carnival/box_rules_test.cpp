// The reward boxes' table: which box opens at which progress count, each box's node and pictures, what its popup
// shows (icon, place, label) and what its claim grants.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "carnival/BoxRules.h"

namespace {

// A box opens at the count one above its level: levels 3, 5 and 8 give counts 4, 6 and 9. The rows
// also cover the counts next to those, plus a negative, zero and a far larger one, where the
// lookup must return null.
TEST(BoxRules, EachBoxOpensRightAfterItsLevelAndNoOtherCountOpensOne) {
  const struct {
    int count;
    int box;  // 0 for none
  } cases[] = {{-1, 0}, {0, 0}, {1, 0}, {3, 0}, {4, 1}, {5, 0}, {6, 2}, {7, 0}, {8, 0}, {9, 3}, {10, 0}, {100, 0}};
  for (const auto& c : cases) {
    const boxrules::Box* box = boxrules::boxAt(c.count);
    EXPECT_EQ(box != nullptr ? box->number : 0, c.box) << "count " << c.count;
    // Both lookups must hand out the same table entry, since the pointers themselves are compared:
    // count 4 asks for the box after level 3 and expects box 1's address. For a count without a
    // box, both must be null.
    const boxrules::Box* after = boxrules::boxAfter(c.count - 1);
    EXPECT_EQ(after, box) << "after level " << c.count - 1;
    if (box != nullptr) {
      EXPECT_EQ(boxrules::openCount(*box), c.count);
    }
  }
  // Box numbers run from 1 to kBoxes, so 0 and 4 are the nearest values outside. The 4 is written
  // out and has to move if a box is added.
  for (int number : {-1, 0, 4}) EXPECT_EQ(boxrules::box(number), nullptr) << number;
  for (int number = 1; number <= boxrules::kBoxes; ++number) {
    ASSERT_NE(boxrules::box(number), nullptr);
    EXPECT_EQ(boxrules::box(number)->number, number);
  }
}

// The digits in the node and picture names don't follow the box number: box 2 uses "lihe3" and box
// 3 uses "lihe2". The animation index is the box number less one.
TEST(BoxRules, EachBoxHasItsNodeTipOpenedPictureAnimationAndTipTiming) {
  const struct {
    int number;
    int afterLevel;
    std::string node, tip, opened;
    int animation;
    float anchorX, delay;
  } rows[] = {
      {1, 3, "lihe1_121", "jiannianhua/shouye/qiaokedouli1.png", "jiannianhua/shouye/lihe1_2.png", 0, 0.75f, 1.0f},
      {2, 5, "lihe3_122", "jiannianhua/shouye/qiaokedouli2.png", "jiannianhua/shouye/lihe3_2.png", 1, 0.75f, 1.5f},
      {3, 8, "lihe2_123", "jiannianhua/shouye/qiaokedouli3.png", "jiannianhua/shouye/lihe2_2.png", 2, 0.73f, 2.0f},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.number);
    const boxrules::Box* box = boxrules::box(r.number);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->afterLevel, r.afterLevel);
    EXPECT_EQ(box->node, r.node);
    EXPECT_EQ(box->tip, r.tip);
    EXPECT_EQ(box->opened, r.opened);
    EXPECT_EQ(box->animation, r.animation);
    EXPECT_FLOAT_EQ(box->tipAnchorX, r.anchorX);
    EXPECT_FLOAT_EQ(box->autoTipDelay, r.delay);
  }
}

// Items are compared by index, so their order in the table matters as well as their content. The
// places lie symmetrically around 0, with steps of 140, 120 and 110 for two, three and five items.
TEST(BoxRules, ThePopupShowsEachItemWithItsPlaceAndLabel) {
  struct Shown {
    std::string icon;
    float x;
    std::string label;
  };
  const struct {
    int count;
    std::vector<Shown> items;
  } rows[] = {
      {4, {{"box/tool_1.png", -70, "x1"}, {"level/jinbi.png", 70, "x50"}}},
      {6, {{"play/out_tool3.png", -120, "x1"}, {"box/tool_1.png", 0, "x1"}, {"level/jinbi.png", 120, "x100"}}},
      {9,
       {{"level/aixin2.png", -220, "30:00"},
        {"box/tool_3.png", -110, "x1"},
        {"play/out_tool1.png", 0, "x1"},
        {"play/out_tool2.png", 110, "x1"},
        {"level/jinbi.png", 220, "x150"}}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.count);
    const boxrules::Box* box = boxrules::boxAt(r.count);
    ASSERT_NE(box, nullptr);
    // The loop below runs to the expected length and indexes the box's own items, so a size
    // mismatch has to end the test first.
    ASSERT_EQ(box->items.size(), r.items.size());
    for (std::size_t i = 0; i < r.items.size(); ++i) {
      EXPECT_EQ(box->items[i].icon, r.items[i].icon) << i;
      EXPECT_FLOAT_EQ(box->items[i].x, r.items[i].x) << i;
      EXPECT_EQ(boxrules::itemLabel(box->items[i]), r.items[i].label) << i;
    }
  }
}

// The picture's digit matches the slot counted from one: "box/tool_3.png" at count 9 is the third
// entry of tools, and "play/out_tool3.png" at count 6 the third of outTools. The "30:00" label
// corresponds to 1800 seconds.
TEST(BoxRules, TheClaimGrantsWhatThePopupShows) {
  const struct {
    int count;
    boxrules::Grant grant;
  } rows[] = {
      {4, {50, {1, 0, 0}, {0, 0, 0}, 0}},
      {6, {100, {1, 0, 0}, {0, 0, 1}, 0}},
      {9, {150, {0, 0, 1}, {1, 1, 0}, 1800}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.count);
    const boxrules::Box* box = boxrules::boxAt(r.count);
    ASSERT_NE(box, nullptr);
    const boxrules::Grant grant = boxrules::grantOf(*box);
    EXPECT_EQ(grant.coins, r.grant.coins);
    EXPECT_EQ(grant.tools, r.grant.tools);
    EXPECT_EQ(grant.outTools, r.grant.outTools);
    EXPECT_EQ(grant.livesSeconds, r.grant.livesSeconds);
  }
}

// Lives amounts are seconds. Minutes don't roll over into hours, so 3600 gives "60:00", and both
// parts are padded to two digits, so 90 gives "01:30".
TEST(BoxRules, AnItemLabelShowsItsAmountOrTheLivesAsMinutesAndSeconds) {
  const struct {
    boxrules::Kind kind;
    int amount;
    std::string label;
  } cases[] = {{boxrules::Kind::Coins, 50, "x50"},       {boxrules::Kind::Tool, 1, "x1"},
               {boxrules::Kind::OutTool, 3, "x3"},       {boxrules::Kind::Lives, 1800, "30:00"},
               {boxrules::Kind::Lives, 3600, "60:00"},   {boxrules::Kind::Lives, 90, "01:30"}};
  for (const auto& c : cases) {
    // Only kind and amount are set, so the label has to come from these two alone.
    boxrules::Item item;
    item.kind = c.kind;
    item.amount = c.amount;
    EXPECT_EQ(boxrules::itemLabel(item), c.label) << c.amount;
  }
}

}  // namespace
