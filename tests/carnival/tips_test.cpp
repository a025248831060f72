// The box tips on a bare event layer, on the virtual clock: a touch on a box or on the level that opens it shows that
// box's tip (and removes the one shown before), a touch elsewhere shows none; the automatic tips of a visit from
// outside a run, during which touches show no tip and are not taken; none during a run.
#include "BareEventMap.h"

#include "ClickSounds.h"

#include <algorithm>
#include <vector>

namespace carnivaltest {
namespace {

class Tips : public BareEventMap {
 protected:
  // A bare event layer at the start of a run's progress with the touch tips installed, after the automatic tips
  // when `automatic` (outside a run), and a listener below it.
  Carnival* mapWithTips(bool automatic) {
    Carnival::m_isPlay = !automatic;
    Carnival* layer = bareMap(1);
    if (layer == nullptr) return nullptr;
    layer->initGift();
    layer->addTouchListen();
    listenBelow();
    return layer;
  }
  static engine::Vec2 levelAt(const Carnival* layer, int level) {
    return layer->ui.levels[static_cast<std::size_t>(level)]->getPosition();
  }
  static engine::Vec2 boxAt(const Carnival* layer, int number) { return boxNode(layer, number)->getPosition(); }
};

TEST_F(Tips, ATouchOnABoxOrItsLevelShowsThatBoxTipAndATouchElsewhereShowsNone) {
  Carnival* layer = mapWithTips(false);
  ASSERT_NE(layer, nullptr);
  const struct {
    const char* name;
    engine::Vec2 at;
    int tip;  // the box whose tip shows, 0 for none
  } touches[] = {
      {"level 3", levelAt(layer, 3), 1},
      {"box 2", boxAt(layer, 2), 2},
      {"level 8", levelAt(layer, 8), 3},
      {"elsewhere", engine::Vec2(150, 1000), 0},
      {"box 1", boxAt(layer, 1), 1},
      {"level 5", levelAt(layer, 5), 2},
      {"level 4", levelAt(layer, 4), 0},
      {"box 3", boxAt(layer, 3), 3},
  };
  for (const auto& t : touches) {
    SCOPED_TRACE(t.name);
    engine::AudioEngine::clearCalls();
    tapInMap(layer, t.at);
    EXPECT_EQ(touchesBelow, 0) << "the touch is taken";
    const std::vector<engine::Sprite*> tips = tipsIn(layer);
    if (t.tip == 0) {
      EXPECT_TRUE(tips.empty()) << "the tip shown before went";
      EXPECT_EQ(layer->tips.touched, nullptr);
      EXPECT_EQ(testsupport::takeClicks(), 0);
      continue;
    }
    ASSERT_EQ(tips.size(), 1u) << "only the new tip";
    const boxrules::Box* box = boxrules::box(t.tip);
    engine::Sprite* tip = tips[0];
    EXPECT_EQ(layer->tips.touched, tip);
    EXPECT_EQ(tip->pictureName(), box->tip);
    EXPECT_EQ(tip->getLocalZOrder(), 1000);
    EXPECT_EQ(tip->getAnchorPoint(), engine::Vec2(box->tipAnchorX, 0));
    EXPECT_EQ(tip->getPosition(), boxAt(layer, t.tip) + engine::Vec2(0, 20));
    EXPECT_EQ(testsupport::takeClicks(), 1);
  }
}

TEST_F(Tips, ATouchedTipPopsUpStaysThreeSecondsAndShrinksAwayInPlace) {
  Carnival* layer = mapWithTips(false);
  ASSERT_NE(layer, nullptr);
  tapInMap(layer, levelAt(layer, 3));  // two frames: the tip has played 1/48 s
  engine::Sprite* tip = layer->tips.touched;
  ASSERT_NE(tip, nullptr);
  float peak = 0;
  for (int f = 0; f < 12; ++f) {
    play(kFrame);
    peak = std::max(peak, tip->getScale());
  }
  EXPECT_GT(peak, 1.05f) << "up towards 1.1 in 0.15 s";
  EXPECT_LE(peak, 1.1f);
  play(1);
  EXPECT_FLOAT_EQ(tip->getScale(), 1.0f) << "then 1 for 3 s";
  play(1.8);
  EXPECT_FLOAT_EQ(tip->getScale(), 1.0f);
  play(0.6);
  EXPECT_FLOAT_EQ(tip->getScale(), 0.0f) << "then up to 1.1 and down to 0 in 0.3 s";
  EXPECT_EQ(tip->getParent(), layer->ui.bg2) << "it stays until the next touch";
  EXPECT_EQ(layer->tips.touched, tip);
}

TEST_F(Tips, OutsideARunTheTipsShowByThemselvesAndUntilTheLastHasShrunkTouchesShowNoneAndAreNotTaken) {
  Carnival* layer = mapWithTips(true);
  ASSERT_NE(layer, nullptr);
  EXPECT_TRUE(layer->tips.autoRunning);
  const std::vector<engine::Sprite*> tips = tipsIn(layer);
  ASSERT_EQ(tips.size(), 3u);
  for (std::size_t k = 0; k < tips.size(); ++k) {
    const boxrules::Box& box = boxrules::boxes()[k];
    SCOPED_TRACE(box.number);
    EXPECT_EQ(tips[k]->pictureName(), box.tip);
    EXPECT_EQ(tips[k]->getLocalZOrder(), 1000);
    EXPECT_EQ(tips[k]->getAnchorPoint(), engine::Vec2(box.tipAnchorX, 0));
    EXPECT_EQ(tips[k]->getPosition(), boxAt(layer, box.number) - engine::Vec2(0, 75));
    EXPECT_FLOAT_EQ(tips[k]->getScale(), 0.01f);
    EXPECT_FALSE(tips[k]->isVisible());
  }

  // Each tip shows at its box's delay (1, 1.5, 2 s); a touch meanwhile shows nothing and goes on below.
  const struct {
    double until;  // seconds since the tips started
    bool shown[3];
    bool touch;
  } steps[] = {
      {0.9, {false, false, false}, true},
      {1.1, {true, false, false}, false},
      {1.6, {true, true, false}, true},
      {2.1, {true, true, true}, false},
      {3.0, {true, true, true}, true},
  };
  double now = 0;
  int below = 0;
  for (const auto& s : steps) {
    SCOPED_TRACE(s.until);
    play(s.until - now);
    now = s.until;
    for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(tips[k]->isVisible(), s.shown[k]) << "tip " << k + 1;
    if (s.touch) {
      tapInMap(layer, levelAt(layer, 3));
      now += 2 * kFrame;
      EXPECT_EQ(touchesBelow, ++below) << "not taken";
      EXPECT_EQ(layer->tips.touched, nullptr);
    }
  }
  EXPECT_FLOAT_EQ(tips[0]->getScale(), 1.0f);

  play(5.6 - now);
  EXPECT_FLOAT_EQ(tips[0]->getScale(), 0.0f) << "box 1's tip has shrunk away by 4.7 s";
  EXPECT_GT(tips[2]->getScale(), 0.0f) << "box 3's is still shrinking";
  tapInMap(layer, levelAt(layer, 8));
  EXPECT_EQ(touchesBelow, ++below) << "still not taken at 5.6 s";
  EXPECT_EQ(tipsIn(layer).size(), 3u);

  play(0.2);
  EXPECT_FALSE(layer->tips.autoRunning) << "over at 5.7 s";
  for (engine::Sprite* tip : tips) {
    EXPECT_FLOAT_EQ(tip->getScale(), 0.0f);
    EXPECT_EQ(tip->getParent(), layer->ui.bg2) << "the tips stay in place at scale 0";
  }
  tapInMap(layer, levelAt(layer, 8));
  EXPECT_EQ(touchesBelow, below) << "taken";
  ASSERT_NE(layer->tips.touched, nullptr);
  EXPECT_EQ(layer->tips.touched->pictureName(), boxrules::box(3)->tip);
}

TEST_F(Tips, DuringARunNoTipShowsByItselfAndTouchesShowTipsAtOnce) {
  Carnival* layer = mapWithTips(false);
  ASSERT_NE(layer, nullptr);
  EXPECT_FALSE(layer->tips.autoRunning);
  EXPECT_TRUE(tipsIn(layer).empty());
  tapInMap(layer, levelAt(layer, 5));
  EXPECT_EQ(touchesBelow, 0);
  ASSERT_NE(layer->tips.touched, nullptr);
  EXPECT_EQ(layer->tips.touched->pictureName(), boxrules::box(2)->tip);
}

TEST_F(Tips, AHiddenBoxShowsNoTip) {
  Carnival* layer = mapWithTips(false);
  ASSERT_NE(layer, nullptr);
  boxNode(layer, 1)->setVisible(false);
  tapInMap(layer, levelAt(layer, 3));
  EXPECT_EQ(layer->tips.touched, nullptr);
  EXPECT_EQ(touchesBelow, 0) << "still taken";
}

}  // namespace
}  // namespace carnivaltest
