// The map's other buttons: the event icon at the bottom right with its tickets of the day, the settings button at
// the bottom left and, when a rewarded video is ready, the video-for-coins button under the right column.
#include "app/AudioUtils.h"
#include "app/MyUtils.h"
#include "app/SDKUtil.h"
#include "app/SdkTypes.h"
#include "app/TimeRecorder.h"
#include "carnival/CarnivalRules.h"
#include "engine/action_interval.h"
#include "engine/armature.h"
#include "engine/kvstore.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "popups/meta/MetaPopups.h"
#include "scenes/LevelScene.h"
#include "scenes/MapButtonRules.h"

namespace {

// The first-show choice and the event intro look the icon up by this same text, written out there
// as a literal, so a change here has to be made in both.
constexpr const char* kEventIconName = "jiannianhua";

engine::Action* eventIconWobble() {
  // One round lasts 3.9 s: three steps of 1 s, then three turns of 0.3 s. The turns of 5, -10 and
  // 5 degrees add up to 0, so no tilt builds up, and the opening ScaleTo brings the 1.2 of the
  // round before back to 1.
  engine::ActionInterval* wobble = engine::Sequence::create(
      engine::ScaleTo::create(1, 1), engine::DelayTime::create(1), engine::ScaleTo::create(1, 1.2f),
      engine::RotateBy::create(0.3f, 5), engine::RotateBy::create(0.3f, -10), engine::RotateBy::create(0.3f, 5));
  return engine::Sequence::create(engine::DelayTime::create(0.5f), engine::ScaleTo::create(0.35f, 1),
                                  engine::RepeatForever::create(wobble));
}

}  // namespace

void LevelScene::initJnh() {
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  // The tickets are not read yet, so 0 is passed and only `built` is used. After this return the
  // map has no icon, which the first-show choice counts as not shown.
  if (!mapbuttons::eventIcon(maxLevel, 0).built) return;
  engine::ui::Button* icon = engine::ui::Button::create("jiannianhua/icon1.png");
  icon->setName(kEventIconName);
  const engine::Size size = icon->getContentSize();
  icon->setPosition(winSize.width - size.width / 1.5f, size.height / 1.5f);
  addChild(icon, mapbuttons::kButtonZ);
  icon->addTouchEventListener([this, icon](engine::Ref*, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::Ended) onEventIcon(icon);
  });

  // A locked icon stays visible and tappable with its other picture, but gets no tickets, count or
  // wobble. The day's date is not recorded either.
  if (mapbuttons::eventIcon(maxLevel, 0).locked) {
    icon->loadTextureNormal("jiannianhua/icon2.png");
    return;
  }
  if (!TimeRecorder::isSameDate(carnivalrules::kDateKey)) {
    // The day's tickets and the day they were given for are written together.
    engine::KeyValueStore::WriteScope refill;
    TimeRecorder::recordCurrentDate(carnivalrules::kDateKey);
    // Set, not added: tickets left from an earlier day do not pile up, and later visits on the
    // same day find what remains.
    store.setInt(carnivalrules::kTicketKey, mapbuttons::kEventTickets);
  }
  const int tickets = store.getInt(carnivalrules::kTicketKey, 0);
  if (engine::Sprite* count = engine::Sprite::create(mapbuttons::ticketPicture(tickets))) {
    count->setName("tickets");
    count->setPosition(size.width - 20, size.height - 20);
    icon->addChild(count, 1);
  }
  // Decided again with the real count, which is why it comes after the refill. The icon is hidden,
  // not removed, and the first-show choice tests its visibility.
  if (!mapbuttons::eventIcon(maxLevel, tickets).shown) {
    icon->setVisible(false);
    return;
  }
  // From here only the action makes the icon appear, growing it from 0 after half a second.
  icon->setScale(0);
  icon->runAction(eventIconWobble());
}

void LevelScene::onEventIcon(engine::ui::Button* icon) {
  AudioUtils::playClickSound();
  // Switched off before anything opens, so a second tap cannot open the same thing twice; only the
  // locked path switches it on again.
  icon->setTouchEnabled(false);
  if (!mapbuttons::eventIcon(maxLevel, 0).locked) {
    SDKUtil::getInstance()->hideBanner(bannerPreLevel);
    // The icon stays off: the map is leaving.
    metapopups::openEventMap(metapopups::FreeRetry::Clear);
    return;
  }
  metapopups::openEventUnlock(this);
  icon->setTouchEnabled(true);
}

void LevelScene::initSetting() {
  engine::ui::Button* settings = engine::ui::Button::create("level/btn_setting.png", "level/btn_setting.png");
  settings->setName("settings");
  settings->setPosition(80, 75);
  addChild(settings, 99);
  MyUtils::onRelease(settings, [this] {
    // Keeps the automatic popups and a daily reward still waiting for its delay from opening
    // during this visit.
    propshow = true;
    metapopups::openSettings(this);
  });
}

// Builds the button only for 1 and returns true for any value, so the result does not tell whether
// a video is ready. Call it after both columns are built, since it reads their buttons, and once
// per map, since each call with 1 adds another panel.
bool LevelScene::hasVideo(int show) {
  if (show != 1) return true;
  engine::ui::Panel* video = engine::ui::Panel::create();
  // The automatic popups look for this name to learn whether the button is on the map.
  video->setName("video_free");
  video->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  video->setContentSize(engine::Size(mapbuttons::kButtonSide, mapbuttons::kButtonSide));
  video->setTouchEnabled(true);
  addChild(video, 5);
  if (engine::Armature* coins = engine::Armature::create("candyadcoin")) {
    coins->setPosition(60, 25);
    coins->getAnimation()->playWithIndex(0);
    coins->getAnimation()->setSpeedScale(0.8f);
    video->addChild(coins, 10);
  }
  const float x = winSize.width - mapbuttons::kRightInset;
  const bool wheelShown = spinButton != nullptr && spinButton->isVisible();
  const bool taskShown = taskButton != nullptr && taskButton->isVisible();
  // The first two places use their button without a null test, so videoPlace must return them only
  // for a button passed in as shown.
  switch (mapbuttons::videoPlace(wheelShown, taskShown)) {
    case mapbuttons::VideoPlace::UnderWheel:
      video->setPosition(x, spinButton->getPositionY() - mapbuttons::kButtonSide);
      break;
    case mapbuttons::VideoPlace::UnderTask:
      video->setPosition(x, taskButton->getPositionY() - mapbuttons::kButtonSide);
      break;
    case mapbuttons::VideoPlace::BesideTask:
      // The task button is anchored at its right side on the window's edge, so the panel's centre
      // lands 75 inside that edge.
      if (taskButton != nullptr) video->setPosition(taskButton->getPositionX() - 75, taskButton->getPositionY());
      break;
  }
  MyUtils::onRelease(video, [this] {
    propshow = true;
    metapopups::openVideoCoins(this);
  });
  return true;
}
