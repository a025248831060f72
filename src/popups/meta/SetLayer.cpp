// The settings popup; see SetLayer.h. The quit panel of a normal level is in SetLayer_Quit.cpp.
//
// The scene under the popup is told by the live-scene pointers, map first, then level, then title: at most one of
// them is set. The close button alone tests LevelScene::rewarding; its closing range holds the flag until the
// popup is gone, and a popup removed before that (a back key) gives it back as it goes.
#include "popups/meta/SetLayer.h"

#include "app/AudioUtils.h"
#include "app/SDKUtil.h"
#include "app/SdkTypes.h"
#include "engine/director.h"
#include "engine/kvstore.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/widgets.h"
#include "popups/meta/MetaPopups.h"
#include "popups/meta/SettingsRules.h"
#include "scenes/GameScene.h"
#include "scenes/LevelScene.h"
#include "scenes/StartScene.h"

namespace {

constexpr const char* kLayout = "csb/set_layer.csb";
constexpr const char* kPanel = "shezhijiem_1";
constexpr int kOpenFrom = 0;
constexpr int kOpenTo = 50;
constexpr int kCloseFrom = 70;
constexpr int kCloseTo = 90;

engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }
SDKUtil* sdk() { return SDKUtil::getInstance(); }

void showSwitch(engine::ui::Button* button, settingsrules::Switch which, bool on) {
  if (button == nullptr) return;
  const char* picture = settingsrules::switchPicture(which, on);
  button->loadTextures(picture, picture);
}

}  // namespace

SetLayer* SetLayer::create() { return engine::createWith<SetLayer>(); }

bool SetLayer::init() {
  if (!BaseLayer::init()) return false;
  // Without its layout or its panel (the close button's parent) the popup would be a dim with no way out.
  if (!loadLayout(kLayout, Fit::PopIn)) return false;
  if (rootNode->getChildByName(kPanel) == nullptr) {
    engine::log("SetLayer: the layout \"%s\" has no \"%s\"", kLayout, kPanel);
    return false;
  }
  initUi();
  sdk()->addBannerEvent(bannerSettings);
  return true;
}

void SetLayer::initUi() {
  if (rootNode == nullptr) return;
  playRange(kOpenFrom, kOpenTo);
  engine::Node* panel = rootNode->getChildByName(kPanel);
  if (panel == nullptr) return;
  auto* closeButton = panel->getChildByName<engine::ui::Button>("Button_5");
  musicButton = panel->getChildByName<engine::ui::Button>("Button_m");
  soundButton = panel->getChildByName<engine::ui::Button>("Button_s");
  exitButton = panel->getChildByName<engine::ui::Button>("Button_x");
  onTap(closeButton, Feedback::Plain, [this, closeButton] {
    if (LevelScene::rewarding) return;
    closeButton->setTouchEnabled(false);
    close();
  });
  onTap(musicButton, Feedback::Plain, [this] { flipMusic(); });
  onTap(soundButton, Feedback::Plain, [this] { flipSound(); });
  onTap(exitButton, Feedback::Plain, [this] { exit(); });

  soundOn = store().getBool("sound", true);
  musicOn = store().getBool("music", true);
  // The layout shows both switches on.
  if (!soundOn) showSwitch(soundButton, settingsrules::Switch::Sound, false);
  if (!musicOn) showSwitch(musicButton, settingsrules::Switch::Music, false);
}

void SetLayer::close() {
  sdk()->hideBanner(bannerSettings);
  holdRewarding(true);
  playClosing(kCloseFrom, kCloseTo, [this] {
    holdRewarding(false);
    removeFromParent();
    sdk()->addInterstitialEvent(interSettingsClosed);
  });
}

void SetLayer::flipMusic() {
  showSwitch(musicButton, settingsrules::Switch::Music, !musicOn);
  musicOn = !musicOn;
  AudioUtils::music = musicOn;
  if (LevelScene::myLevelScene != nullptr) {
    AudioUtils::playLevelMusic();
  } else if (GameScene::vorpleScene != nullptr) {
    AudioUtils::playGameMusic();
  } else if (StartScene::mystartScene != nullptr) {
    AudioUtils::StartHomeMusic();
  }
  store().setBool("music", musicOn);
}

void SetLayer::flipSound() {
  showSwitch(soundButton, settingsrules::Switch::Sound, !soundOn);
  soundOn = !soundOn;
  AudioUtils::sound = soundOn;
  store().setBool("sound", soundOn);
}

void SetLayer::exit() {
  if (LevelScene::myLevelScene != nullptr) {
    if (engine::Scene* title = StartScene::createScene()) engine::Director::instance().replaceScene(title);
    return;
  }
  if (GameScene::vorpleScene != nullptr) {
    if (exitButton != nullptr) exitButton->setTouchEnabled(false);
    if (!GameScene::isEventLevel()) {
      openQuitPanel();
      return;
    }
    if (!settle()) return;
    sdk()->hideBanner(bannerSettings);
    metapopups::openEventMap(metapopups::FreeRetry::Keep);
    sdk()->addInterstitialEvent(interLeaveLevel);
    return;
  }
  if (StartScene::mystartScene != nullptr) sdk()->addNativeEvent(nativeExitPanel);
}
