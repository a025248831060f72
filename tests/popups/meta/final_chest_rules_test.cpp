// The final chest's rules: the six cards (faces and grants, through the deal of three that grants them), each deal
// and the index 10 in one store write that a restart finds whole, the card row's places and the chest's scale per
// comet.
#include <gtest/gtest.h>

#include <string>

#include "AppWorld.h"
#include "StoreWrites.h"
#include "app/LifeSystem.h"
#include "app/PropSystem.h"
#include "engine/kvstore.h"
#include "popups/meta/TaskCards.h"

namespace {

engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }

// What the wallet and the lives hold, as the store has them.
struct Holdings {
  int coins, tool0, tool1, outTool1, outTool3, life, index;
  bool operator==(const Holdings& o) const {
    return coins == o.coins && tool0 == o.tool0 && tool1 == o.tool1 && outTool1 == o.outTool1 &&
           outTool3 == o.outTool3 && life == o.life && index == o.index;
  }
};
std::ostream& operator<<(std::ostream& out, const Holdings& h) {
  return out << "coins " << h.coins << " tool0 " << h.tool0 << " tool1 " << h.tool1 << " outTool1 " << h.outTool1
             << " outTool3 " << h.outTool3 << " life " << h.life << " index " << h.index;
}
Holdings stored() {
  return {store().getInt("coin", 0),       store().getInt("tool_0", -1),    store().getInt("tool_1", -1),
          store().getInt("out_tool_1", 0), store().getInt("out_tool_3", 0), store().getInt("life", 5),
          store().getInt("task_target_index", 1)};
}

TEST(TaskCards, FacesByCardAndNoCardOutsideZeroToFive) {
  const char* faces[] = {"task/open/Coins.png", "task/open/chuizi.png", "task/open/jia3.png",
                         "task/open/tili.png",  "task/open/shaozi.png", "task/open/caiqiu.png"};
  for (int card = 0; card < taskcards::kCardCount; ++card) {
    ASSERT_NE(taskcards::cardAt(card), nullptr) << card;
    EXPECT_STREQ(taskcards::cardAt(card)->face, faces[card]) << card;
  }
  for (int outside : {-1, 6, 100}) EXPECT_EQ(taskcards::cardAt(outside), nullptr) << outside;
}

TEST(TaskCards, TheRowSitsAroundTheMiddleAboveTheCentre) {
  const engine::Size window(720, 1280);
  const engine::Size card(160, 220);
  struct Case {
    int k;
    engine::Vec2 place;
  };
  const Case cases[] = {{0, {208, 861}}, {1, {360, 861}}, {2, {512, 861}}};
  for (const Case& c : cases) {
    const engine::Vec2 place = taskcards::rowPlace(c.k, window, card);
    EXPECT_FLOAT_EQ(place.x, c.place.x) << c.k;
    EXPECT_FLOAT_EQ(place.y, c.place.y) << c.k;
  }
  // Without a picture the cards stack on the middle, still above the centre.
  EXPECT_EQ(taskcards::rowPlace(0, window, engine::Size()), engine::Vec2(360, 740));
}

TEST(TaskCards, TheChestGrowsWithEachCometToHalfSizeAtTheEighth) {
  struct Case {
    int comet;
    float scale;
  };
  const Case cases[] = {{0, 0.30898875f}, {1, 0.33286516f}, {4, 0.40449438f}, {8, 0.5f}, {-3, 0.30898875f},
                        {12, 0.5f}};
  for (const Case& c : cases) EXPECT_NEAR(taskcards::chestScale(c.comet), c.scale, 1e-6f) << c.comet;
}

class CardGrants : public AppWorld {};

TEST_F(CardGrants, EachDealGrantsItsThreeCardsWithTheIndexTenInOneWrite) {
  struct Case {
    const char* what;
    int first;
    Holdings before;
    Holdings after;
  };
  // Locked in-level boosters (-1) become 1; the lives card refills to the cap of 5.
  const Case cases[] = {
      {"the free deal", taskcards::kFreeDeal, {10, -1, -1, 0, 0, 2, 9}, {60, -1, 1, 1, 0, 2, 10}},
      {"the free deal, boosters owned", taskcards::kFreeDeal, {0, 3, 4, 5, 6, 0, 9}, {50, 3, 5, 6, 6, 0, 10}},
      {"the video deal", taskcards::kVideoDeal, {10, -1, -1, 0, 0, 2, 10}, {10, 1, -1, 0, 1, 5, 10}},
      {"the video deal, no lives", taskcards::kVideoDeal, {0, 2, 2, 2, 2, 0, 10}, {0, 3, 2, 2, 3, 5, 10}},
  };
  for (const Case& c : cases) {
    {
      engine::KeyValueStore::WriteScope fixture;
      store().setInt("coin", c.before.coins);
      store().setInt("tool_0", c.before.tool0);
      store().setInt("tool_1", c.before.tool1);
      store().setInt("out_tool_1", c.before.outTool1);
      store().setInt("out_tool_3", c.before.outTool3);
      store().setInt("life", c.before.life);
      store().setInt("task_target_index", c.before.index);
    }
    save.restart();
    StoreWrites writes(save.path());
    taskcards::grantCards(c.first);
    EXPECT_EQ(writes.take(), 1) << c.what;
    EXPECT_EQ(stored(), c.after) << c.what;
    save.restart();  // a new process finds the deal whole
    EXPECT_EQ(stored(), c.after) << c.what;
    EXPECT_EQ(PropSystem::getInstance()->coin, c.after.coins) << c.what;
    EXPECT_EQ(LifeSystem::lives(), c.after.life) << c.what;
  }
}

TEST_F(CardGrants, ADealReachingPastTheSixthCardGrantsOnlyTheCardsThatExist) {
  store().setInt("coin", 0);
  save.restart();
  taskcards::grantCards(5);  // card 5 only: pre-level booster 3
  EXPECT_EQ(stored(), (Holdings{0, -1, -1, 0, 1, 5, 10}));
}

}  // namespace
