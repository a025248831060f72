// The sample event levels played as the host's autoplay plays them (the game's hint on every move) in a whole
// level scene in the event mode: whatever the seed, levels 1 to 3 and 5 to 8 are won and level 4 is lost, and
// every variant of every level can be built.
#include <gtest/gtest.h>

#include "EventLevelWorld.h"
#include "carnival/EventLevels.h"

namespace carnivaltest {
namespace {

class EventAutoplay : public EventLevelWorld {};

TEST_F(EventAutoplay, EveryLevelButTheFourthIsWonAndTheFourthIsLost) {
  for (int level = 1; level <= Carnival::kLevels; ++level) {
    EXPECT_TRUE(eventlevels::buildable(level)) << level;
    for (unsigned seed : {1u, 7u, 42u}) {
      engine::clock::setFixedSeed(seed);
      const Played played = playOut(openLevelScene(level));
      EXPECT_EQ(played, level == 4 ? Played::Lost : Played::Won) << "level " << level << " seed " << seed;
    }
  }
}

}  // namespace
}  // namespace carnivaltest
