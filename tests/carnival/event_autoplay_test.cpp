// The sample event levels played as the host's autoplay plays them (the game's hint on every move) in a whole
// level scene in the event mode: whatever the seed, levels 1 to 3 and 5 to 8 are won and level 4 is lost, and
// every variant of every level can be built. A won event level ends in the event win popup after the event's
// interstitial, with nothing of the normal win: no rating prompt, no win popup, no stars kept.
#include <gtest/gtest.h>

#include <string>

#include "EventLevelWorld.h"
#include "app/DataManager.h"
#include "carnival/EventLevels.h"
#include "popups/level/LevelPopups.h"

namespace carnivaltest {
namespace {

class EventAutoplay : public EventLevelWorld {};

TEST_F(EventAutoplay, EveryLevelButTheFourthIsWonAndTheFourthIsLost) {
  for (int level = 1; level <= Carnival::kLevels; ++level) {
    EXPECT_TRUE(eventlevels::buildable(level)) << level;
    for (unsigned seed : {1u, 7u, 42u}) {
      const std::string name = "level " + std::to_string(level) + " seed " + std::to_string(seed);
      engine::clock::setFixedSeed(seed);
      levelpopups::forget();
      testjvm::takeCalls();
      const Played played = playOut(openLevelScene(level));
      const std::string calls = testjvm::takeCalls();
      const std::string& opened = levelpopups::lastOpened();
      if (level == 4) {
        EXPECT_EQ(played, Played::Lost) << name;
        EXPECT_EQ(opened.rfind("carnival_win(", 0), std::string::npos) << name;
        continue;
      }
      EXPECT_EQ(played, Played::Won) << name;
      EXPECT_EQ(opened.rfind("carnival_win(", 0), 0u) << name << ": " << opened;
      EXPECT_EQ(times(calls, "showInters(9)"), 1) << name;
      EXPECT_EQ(times(calls, "showInters(2)"), 0) << name;
      EXPECT_EQ(DataManager::getInstance()->getStarLv(level), 0) << name;
    }
  }
}

}  // namespace
}  // namespace carnivaltest
