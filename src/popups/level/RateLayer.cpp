// The rating prompt; see RateLayer.h. The rate button's way on runs on the prompt itself, not on its layout: the
// layout's hide action removes the layout, and with it anything still to run on it.
#include "popups/level/RateLayer.h"

#include "app/AudioUtils.h"
#include "app/SDKUtil.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/kvstore.h"
#include "engine/widgets.h"
#include "popups/level/LevelPopups.h"

namespace {

constexpr const char* kLayout = "csb/rate_layer.csb";
constexpr int kOpenFrom = 0;
constexpr int kOpenTo = 40;
constexpr int kCloseFrom = 55;
constexpr int kCloseTo = 75;
constexpr float kHideDelay = 0.1f;

}  // namespace

RateLayer* RateLayer::create() { return engine::createWith<RateLayer>(); }

bool RateLayer::init() {
  if (!BaseLayer::init()) return false;
  initUi();
  return true;
}

void RateLayer::initUi() {
  if (!loadLayout(kLayout, Fit::PopIn)) return;
  playRange(kOpenFrom, kOpenTo);
  panel = rootNode->getChildByName("bg_1");
  if (panel == nullptr) return;
  onTap(panel->getChildByName<engine::ui::Widget>("Button_1"), Feedback::Popup, [this] { rate(); });
  for (const char* name : {"Button_2", "Button_3"}) {
    onTap(panel->getChildByName<engine::ui::Widget>(name), Feedback::Popup, [this] { decline(); });
  }
}

void RateLayer::setScore(int stars, int score) {
  keptStars = stars;
  keptScore = score;
}

void RateLayer::rate() {
  if (!settle()) return;
  SDKUtil::getInstance()->gotoRate();
  engine::KeyValueStore::instance().setBool("has_aready_rate", true);
  const float seconds = hideLayout(kHideDelay);
  // The hide ends by removing the layout: nothing may reach it through the panel afterwards.
  panel = nullptr;
  runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create([this] {
    AudioUtils::playWinMusic();
    openWin();
  })));
}

void RateLayer::decline() {
  if (!settle()) return;
  playClosing(kCloseFrom, kCloseTo, [this] { openWin(); });
}

void RateLayer::openWin() {
  levelpopups::openWinOnLevelScene(keptStars, keptScore);
  // Last: the parent may hold the prompt's only reference.
  removeFromParent();
}
