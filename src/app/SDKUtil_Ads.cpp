// The ads and rewarded videos of the bridge, and its loading overlay.
//
// The overlay is held (retained) by the bridge while it is shown, so an answer that comes after a scene change
// finds a live node, not freed memory. At most one overlay is up: a second request replaces the first and
// restarts the 3 s limit, so none is left behind and none is removed twice. The limit runs on the global timers
// rather than on the overlay, because a scene change pauses the overlay's own actions and an overlay whose answer
// never comes must still go.
#include "app/SDKUtil.h"

#include "app/AdGates.h"
#include "app/MyUtils.h"
#include "app/SDKInterface.h"
#include "engine/action_interval.h"
#include "engine/director.h"
#include "engine/kvstore.h"
#include "engine/log.h"
#include "engine/notification.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/widgets.h"

namespace {

SDKUtil*& instanceSlot() {
  static SDKUtil* instance = nullptr;
  return instance;
}

int maxLevel() { return engine::KeyValueStore::instance().getInt("maxlevel", 1); }

constexpr float kOverlaySeconds = 3.0f;
constexpr int kOverlayZ = 100;
constexpr const char* kOverlayTimer = "SDKUtil.overlay";

}  // namespace

SDKUtil* SDKUtil::getInstance() {
  if (instanceSlot() == nullptr) instanceSlot() = new SDKUtil();
  return instanceSlot();
}

void SDKUtil::purgeInstance() {
  if (instanceSlot() == nullptr) return;
  instanceSlot()->release();
  instanceSlot() = nullptr;
}

SDKUtil::~SDKUtil() { removeOverlay(); }

void SDKUtil::addBannerEvent(int type) {
  if (adgate::bannerAllowed(maxLevel())) SDKInterface::showBanner(type);
}

void SDKUtil::hideBanner(int type) { SDKInterface::hideBanner(type); }

void SDKUtil::addInterstitialEvent(int type) {
  externalActivity = true;
  SDKInterface::showInters(type);
}

void SDKUtil::loadInterstitial(int type) {
  if (adgate::interstitialPreloadAllowed(maxLevel())) SDKInterface::loadInters(type);
}

void SDKUtil::addNativeEvent(int type) {
  if (adgate::nativeAllowed(type, maxLevel())) SDKInterface::showNative(type);
}

void SDKUtil::hideNative(int type) {
  if (adgate::nativeAllowed(type, maxLevel())) SDKInterface::hideNative(type);
}

bool SDKUtil::hasVideo() { return SDKInterface::hasVideo(1); }

void SDKUtil::startVideo(int type) {
  videoType = static_cast<VideoType>(type);
  ++requestSerial_;
  latestIsVideo_ = true;
  showOverlay();
  externalActivity = true;
  SDKInterface::showVideo(type);
}

void SDKUtil::OnGetVideoResponse(int result, int /*second*/) { getVideoResult(result); }

void SDKUtil::getVideoResult(int result) {
  removeOverlay();
  if (result != 1) {
    engine::log("fail");
    return;
  }
  engine::NotificationCenter::instance().post("VideoCallback");
}

engine::Node* SDKUtil::loadingOverlay() const { return overlay_; }

void SDKUtil::showOverlay() {
  removeOverlay();
  engine::Director& director = engine::Director::instance();
  engine::Scene* scene = director.getRunningScene();
  if (scene == nullptr) {
    engine::log("loading overlay: no running scene");
    return;
  }
  const engine::Size win = director.getWinSize();
  engine::ui::Panel* overlay = MyUtils::dimPanel(win, 100);
  scene->addChild(overlay, kOverlayZ);
  overlay->retain();
  overlay_ = overlay;
  director.scheduler().scheduleGlobal([this](float) { removeOverlay(); }, kOverlayTimer, 0.0f, 0,
                                      kOverlaySeconds);

  if (engine::Sprite* spinner = engine::Sprite::create("loading.png")) {
    spinner->setPosition(win.width * 0.5f, win.height * 0.6f);
    overlay->addChild(spinner, kOverlayZ);
    spinner->runAction(engine::RepeatForever::create(engine::RotateBy::create(kOverlaySeconds, 360.0f)));
  }
}

void SDKUtil::removeOverlay() {
  engine::Node* overlay = overlay_;
  if (overlay == nullptr) return;
  overlay_ = nullptr;
  engine::Director::instance().scheduler().unscheduleGlobal(kOverlayTimer);
  overlay->removeFromParent();
  overlay->release();
}
