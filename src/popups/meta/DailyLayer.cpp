// The daily reward's popup: the cycle read at opening, the layout with its seven boxes, the waiting claim, the
// buttons and the closing. The claim with its payout is in DailyLayer_Claim.cpp, the video bonus in
// DailyLayer_Video.cpp. See DailyLayer.h.
#include "popups/meta/DailyLayer.h"

#include "app/DayStamp.h"
#include "app/RewardShow.h"
#include "app/SDKUtil.h"
#include "app/TimeRecorder.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/director.h"
#include "engine/kvstore.h"
#include "engine/log.h"
#include "engine/widgets.h"
#include "popups/meta/DailyLayerParts.h"
#include "popups/meta/DailyRules.h"
#include "scenes/LevelScene.h"

#include <string>

namespace {

// Opens the daily popup in a fixed order: the stored cycle and video allowance are read into
// members, the layout is built from them, and on a due day a timer leads to getReward. The buttons
// ask busy() on each tap, and a tap that comes too early is dropped rather than kept. Both ways of
// closing set closing_ and hand the coin bar back. The helpers at the end find the boxes and build
// showcases for the claim as well.
constexpr const char* kLayout = "csb/daily_layer.csb";
constexpr int kOpenFrom = 0;
constexpr int kOpenTo = 40;
constexpr int kCloseFrom = 50;
constexpr int kCloseTo = 70;
constexpr float kClaimDelay = 0.8f;
constexpr int kVideoFromLevel = 6;

engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }

}  // namespace

DailyLayer* DailyLayer::create() { return engine::createWith<DailyLayer>(); }

bool DailyLayer::init() {
  if (!BaseLayer::init()) return false;
  // Has to come before initUi, which reads daySerial, dueDay_ and videosLeft.
  initData();
  if (!initUi()) return false;
  SDKUtil::getInstance()->addUserEvent("bonus", "daily_show");
  // Registered last, so a popup whose layout failed has no observer.
  observeVideo([this](engine::Ref* sender) { videoResult(sender); });
  return true;
}

void DailyLayer::initData() {
  const int today = TimeRecorder::today();
  const dailyrules::Cycle cycle = dailyrules::cycleOf(
      store().getInt(dailyrules::kSerialKey, 0), store().getInt(dailyrules::kLastDateKey, daystamp::kMissing), today);
  const dailyrules::Videos videos =
      dailyrules::videosOf(store().getInt(dailyrules::kVideoNumKey, dailyrules::kVideosPerDay),
                           store().getInt(dailyrules::kVideoDateKey, daystamp::kMissing), today);
  claimedToday = cycle.claimedToday;
  daySerial = cycle.serial;
  dueDay_ = dailyrules::dueDay(cycle);
  videosLeft = videos.left;
  // An opening that changes nothing writes nothing.
  if (!cycle.restart && !videos.refill) return;
  // Lives until the function returns, so the serial, the video date and the video count below go
  // out together.
  engine::KeyValueStore::WriteScope oneWrite;
  if (cycle.restart) store().setInt(dailyrules::kSerialKey, 0);
  if (videos.refill) {
    TimeRecorder::recordCurrentDate(dailyrules::kVideoDateKey);
    store().setInt(dailyrules::kVideoNumKey, videos.left);
  }
}

bool DailyLayer::initUi() {
  const int maxLevel = store().getInt("maxlevel", 1);
  if (!loadLayout(kLayout, Fit::PopIn)) return false;
  playRange(kOpenFrom, kOpenTo);
  panel = rootNode->getChildByName(dailyparts::kPanel);
  if (panel == nullptr) {
    engine::log("DailyLayer: the layout \"%s\" has no \"%s\"", kLayout, dailyparts::kPanel);
    return false;
  }
  closeButton = panel->getChildByName<engine::ui::Widget>("Button_x");
  videoButton = panel->getChildByName<engine::ui::Widget>("Button_free");
  onTap(closeButton, Feedback::Popup, [this] {
    if (!busy()) close();
  });
  onTap(videoButton, Feedback::Popup, [this] {
    if (!busy()) videoTapped();
  });
  SDKUtil::getInstance()->addUserEvent("bonus", "map_daily_show");
  if (videoButton != nullptr && (maxLevel < kVideoFromLevel || videosLeft < 1)) videoButton->setVisible(false);

  for (int day = 1; day <= dailyrules::kDays; ++day) {
    // With three days collected, the lids of boxes 1 to 3 are hidden and those of 4 to 7 stay on.
    if (engine::Node* lid = dailyparts::lidOf(panel, day)) lid->setVisible(daySerial < day);
  }
  if (dueDay_ > 0) {
    // Set before the timer starts, so that the buttons are blocked for the whole 0.8 s; getReward
    // clears it.
    claimPending_ = true;
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kClaimDelay), engine::CallFunc::create([this] { getReward(); })}));
  }
  // Comes after the last failure return, so a popup that could not be built leaves the bar where
  // it was.
  coinBar_.lift();
  return true;
}

bool DailyLayer::busy() const { return claimPending_ || closing_ || LevelScene::rewarding; }

void DailyLayer::close() {
  // A second call must not lower the bar or start the closing range again.
  if (closing_) return;
  closing_ = true;
  settle();
  coinBar_.lower();
  playClosing(kCloseFrom, kCloseTo);
}

void DailyLayer::closeByBackKey() {
  // Unlike the close button this doesn't ask busy(). A claim still waiting has stored nothing yet,
  // and with closing_ set a later close() returns at once.
  closing_ = true;
  coinBar_.lower();
  BaseLayer::closeByBackKey();
}

namespace dailyparts {

engine::Node* boxOf(engine::Node* panel, int day) {
  return panel != nullptr ? panel->getChildByName("Button_" + std::to_string(day)) : nullptr;
}

engine::Node* lidOf(engine::Node* panel, int day) {
  engine::Node* box = boxOf(panel, day);
  return box != nullptr ? box->getChildByName(kLid) : nullptr;
}

engine::Size window() { return engine::Director::instance().getVisibleSize(); }

Showcase addShowcase(engine::Node* popup, const engine::Vec2& at, const std::string& icon, engine::Label* label,
                     float shineWait, float shineStay, float shineFade) {
  Showcase show;
  show.shine = rewardshow::addShine(popup, at, kShowcaseZ, kShineStartScale, shineWait, shineStay, shineFade);
  show.icon = rewardshow::addPicture(popup, icon, label, 0, at, kShowcaseZ, 1);
  // The label is handed on only with the picture that carries it; without a picture both stay
  // null.
  if (show.icon != nullptr) show.label = label;
  return show;
}

}  // namespace dailyparts
