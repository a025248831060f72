// The event map's marker moves on the virtual clock: the top of a level node, the hop to a level (0.4 s, one jump
// 100 points high, then the landing step and the bob) and the bob in place (20 points high every 0.6 s).
#include "CarnivalWorld.h"

#include <algorithm>

#include "carnival/MarkerMoves.h"
#include "engine/action_interval.h"
#include "engine/sprite.h"

namespace carnivaltest {
namespace {

class MarkerMoves : public CarnivalWorld {
 protected:
  // A marker at `at` in a new running scene.
  static engine::Node* markerAt(const engine::Vec2& at) {
    engine::Scene* scene = showNewScene();
    engine::Node* marker = engine::Sprite::create("level/map_tip.png");
    if (marker == nullptr) return nullptr;
    marker->setPosition(at);
    scene->addChild(marker);
    return marker;
  }
  // The highest the marker rises above the straight line from `from` to `to` in a move of `seconds`, over
  // `frames` frames from its start; its x stays on that line.
  static float peakOverLine(engine::Node* marker, const engine::Vec2& from, const engine::Vec2& to, double seconds,
                            int frames) {
    float peak = 0;
    for (int f = 1; f <= frames; ++f) {
      play(kFrame);
      const float t = static_cast<float>(std::min(1.0, f * kFrame / seconds));
      const engine::Vec2 line(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
      EXPECT_NEAR(marker->getPositionX(), line.x, 0.01f) << "frame " << f;
      peak = std::max(peak, marker->getPositionY() - line.y);
    }
    return peak;
  }
};

TEST_F(MarkerMoves, TheTopOfALevelIsItsPlaceRaisedByItsHeight) {
  engine::Node* level = engine::Node::create();
  level->setPosition(engine::Vec2(550, 470));
  level->setContentSize(engine::Size(110, 90));
  EXPECT_EQ(markermoves::levelTop(*level), engine::Vec2(550, 560));
}

TEST_F(MarkerMoves, TheMarkerHopsToTheLevelLandsAndThenBobsInPlace) {
  const engine::Vec2 from(420, 680);
  const engine::Vec2 to(230, 770);
  engine::Node* marker = markerAt(from);
  ASSERT_NE(marker, nullptr);
  marker->runAction(engine::RepeatForever::create(engine::JumpBy::create(0.6f, engine::Vec2(), 20, 1)));
  int landings = 0;
  markermoves::markerJumpTo(marker, to, [&landings] { ++landings; });

  // 0.4 s is 19.2 frames: the hop ends in the 20th.
  const float hop = peakOverLine(marker, from, to, 0.4, 19);
  EXPECT_GT(hop, 95.0f);
  EXPECT_LE(hop, 100.01f) << "one jump 100 points high; the earlier bob was stopped";
  EXPECT_EQ(landings, 0);
  play(kFrame);
  EXPECT_EQ(landings, 1) << "it lands after 0.4 s";
  EXPECT_EQ(marker->getPosition(), to);

  const float bob = peakOverLine(marker, to, to, 0.6, 29);
  EXPECT_GT(bob, 19.0f);
  EXPECT_LE(bob, 20.01f);
  const float again = peakOverLine(marker, to, to, 1.2, 58);
  EXPECT_GT(again, 19.0f) << "for ever";
  EXPECT_LE(again, 20.01f);
  EXPECT_EQ(landings, 1);
}

}  // namespace
}  // namespace carnivaltest
