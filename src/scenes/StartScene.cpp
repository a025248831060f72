// The title scene; see StartScene.h. Popups it opens (settings, the account link) come through the openers of
// MetaPopups.h; the way to the map goes through the curtain.
#include "scenes/StartScene.h"

#include <cstring>

#include "app/AudioUtils.h"
#include "app/BaseLayer.h"
#include "app/MyUtils.h"
#include "app/SDKUtil.h"
#include "app/SdkTypes.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/armature.h"
#include "engine/director.h"
#include "engine/kvstore.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "popups/meta/MetaPopups.h"
#include "scenes/GameScene.h"
#include "scenes/JumpScene.h"
#include "scenes/LevelScene.h"
#include "scenes/PopupTags.h"
#include "scenes/SceneFactory.h"
#include "scenes/Splash.h"
#include "social/FacebookMgr.h"
#include "social/SocialKeys.h"

// Builds the title screen and turns button releases, login notifications and the back key into
// scene changes, popups and a native panel. init() publishes the layer and joins the observers
// before the buttons are built, and the destructor leaves the observers again. The Facebook
// handler just starts a login or logout; the outcome comes back through OnNotify(), which restyles
// the buttons and may open the account link. The play button's touch flag doubles as the "leaving"
// mark: once play is released, the back key is ignored too.
StartScene* StartScene::mystartScene = nullptr;

namespace {

constexpr const char* kLoginPrefix = "success";
constexpr const char* kLogoutPicture = "facebook/logout.png";
constexpr const char* kLoginPicture = "facebook/facebook.png";

engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }

// A button with one picture for its normal and pressed looks, named, at (x, y) on `layer`.
engine::ui::Button* addButton(engine::Node* layer, const char* picture, const char* name, float x, float y, int z) {
  engine::ui::Button* button = engine::ui::Button::create(picture, picture);
  button->setName(name);
  button->setPosition(x, y);
  layer->addChild(button, z);
  return button;
}

engine::Action* forever(engine::ActionInterval* action) { return engine::RepeatForever::create(action); }

}  // namespace

engine::Scene* StartScene::createScene() { return scenes::sceneWith<StartScene>("StartScene"); }

// "success123" gives "123". A bare "success" also returns true, with an empty id, so the caller
// has to test for that itself.
bool StartScene::loginUserId(const char* text, std::string* id) {
  const std::size_t length = std::strlen(kLoginPrefix);
  if (text == nullptr || id == nullptr || std::strncmp(text, kLoginPrefix, length) != 0) return false;
  *id = text + length;
  return true;
}

// Every entry: a title added twice would otherwise stay in the list, pointing at a freed layer.
StartScene::~StartScene() { FacebookMgr::GetInstance()->DelObserverAll(this); }

bool StartScene::init() {
  if (!Layer::init()) return false;
  // Neither the map nor a level is live while the title shows, so their statics are cleared before
  // anything here can look at them.
  LevelScene::myLevelScene = nullptr;
  GameScene::vorpleScene = nullptr;
  mystartScene = this;
  exitAdShown = false;
  AudioUtils::StartHomeMusic();
  FacebookMgr::GetInstance()->AddObserver(this);
  initUi();
  initSetting();
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode code, engine::Event* event) { onKeyReleased(code, event); };
  engine::Director::instance().eventDispatcher().addListenerWithSceneGraphPriority(keys, this);
  return true;
}

void StartScene::initUi() {
  const engine::Size window = engine::Director::instance().getWinSize();
  const float midX = window.width / 2;
  // The mascot's offsets and size grow with the centred home picture, so it keeps its place on it.
  // At 1080 points wide, c is 1.5: the mascot stands 360 right of the middle at scale 1.125.
  const float c = splash::homeScale(window.width);
  splash::addHome(this);
  if (engine::Sprite* logo = engine::Sprite::create("logo.png")) {
    logo->setPosition(midX, 950);
    addChild(logo);
  }

  playButton = addButton(this, "facebook/btn_play.png", "playButton", midX, 130, 2);
  MyUtils::onRelease2(playButton, [this] {
    // Comes before the curtain starts, so that a second release cannot leave twice;
    // onKeyReleased() reads the same flag.
    playButton->setTouchEnabled(false);
    JumpScene::leaveTo(&LevelScene::createScene);
  });

  facebookButton = addButton(this, kLoginPicture, "facebookButton", midX, 280, 1);
  MyUtils::onRelease2(facebookButton, [] {
    // The login state is asked at the release, not when the screen is built, so one handler serves
    // both looks of the button.
    FacebookMgr* social = FacebookMgr::GetInstance();
    if (social->IsLogin()) {
      social->Logout();
    } else {
      social->Login();
    }
  });

  if (engine::Armature* mascot = engine::Armature::create("candyxiaogougou")) {
    mascot->setAnchorPoint(engine::Vec2(0.5f, 0));
    mascot->setPosition(midX + 240 * c, window.height / 2 - 380 * c);
    mascot->setScale(0.75f * c);
    mascot->getAnimation()->playWithIndex(0);
    addChild(mascot);
  }

  if (engine::Sprite* glow = engine::Sprite::create("facebook/guang111.png")) {
    glow->setPosition(360, 80);
    glow->runAction(forever(engine::RotateBy::create(4.0f, 360)));
    // As children of the button, the glow and the badge follow its wobble and go together when its
    // children are removed.
    facebookButton->addChild(glow);
  }
  if (engine::Sprite* badge = engine::Sprite::create("facebook/x200.png")) {
    badge->setPosition(360, 80);
    facebookButton->addChild(badge);
  }
  // One round lasts 2.5 s: five scalings of 0.3 s, the last back to 1, then a second's rest.
  facebookButton->runAction(forever(engine::Sequence::create(
      engine::ScaleTo::create(0.3f, 1.05f, 0.95f), engine::ScaleTo::create(0.3f, 0.95f, 1.05f),
      engine::ScaleTo::create(0.3f, 1.02f, 0.98f), engine::ScaleTo::create(0.3f, 0.98f, 1.02f),
      engine::ScaleTo::create(0.3f, 1, 1), engine::DelayTime::create(1.0f))));
  playButton->runAction(
      forever(engine::Sequence::create(engine::ScaleTo::create(0.6f, 1.1f), engine::ScaleTo::create(0.6f, 1))));

  // Has to follow the set-up above, since it strips children and actions already added. Logged out
  // with the first-link flag unset, the glow and badge go but the wobble keeps running.
  if (FacebookMgr::GetInstance()->IsLogin()) {
    showLogoutLook();
  } else if (!store().getBool(socialkeys::kFirstLink, socialkeys::kFirstLinkDefault)) {
    facebookButton->removeAllChildren();
  }
}

// Stops every action on the button, so a caller that wants a new pulse must start it after this
// call.
void StartScene::showLogoutLook() {
  facebookButton->removeAllChildren();
  facebookButton->stopAllActions();
  facebookButton->loadTextures(kLogoutPicture, kLogoutPicture);
}

void StartScene::initSetting() {
  engine::ui::Button* setting = addButton(this, "level/btn_setting.png", "settingButton", 80, 75, 99);
  MyUtils::onRelease(setting, [this] { metapopups::openSettings(this); });
}

// Uses both buttons without a null test, so initUi() must have run before a notification arrives.
// Other events, and login texts without the prefix, are just logged.
void StartScene::OnNotify(int nEvent, const char* nParam) {
  engine::log("nEvent: %d , nParam: %s", nEvent, nParam != nullptr ? nParam : "(null)");
  const engine::Size window = engine::Director::instance().getWinSize();
  const float d = MyUtils::widthFactor();
  std::string id;
  if (nEvent == fbEventLogout) {
    // Logging out moves the buttons up, play from 130 to 240 and Facebook from 280 to 370, and
    // ends play's pulse.
    playButton->setPosition(window.width / 2, 240);
    playButton->stopAllActions();
    facebookButton->loadTextures(kLoginPicture, kLoginPicture);
    facebookButton->setPosition(window.width / 2, 370);
    // The wobble or the logged-in pulse would fight the new pulse over the scale.
    facebookButton->stopAllActions();
    facebookButton->runAction(forever(engine::Sequence::create(
        engine::ScaleTo::create(0.2f, 1.1f * d), engine::ScaleTo::create(0.2f, d),
        engine::ScaleTo::create(0.2f, 1.1f * d), engine::ScaleTo::create(0.2f, d))));
  } else if (nEvent == fbEventLogin && loginUserId(nParam, &id)) {
    engine::log("success");
    // The look changes before the id is checked, so a login without an id still shows the
    // logged-in button.
    showLogoutLook();
    facebookButton->runAction(forever(engine::Sequence::create(
        engine::DelayTime::create(1.5f), engine::ScaleTo::create(0.2f, 1.05f * d), engine::ScaleTo::create(0.3f, d),
        engine::ScaleTo::create(0.3f, 1.05f * d), engine::ScaleTo::create(0.3f, d))));
    // Without an id there is no account to link, and writing "" would make the next login look like a first one.
    if (id.empty()) {
      engine::log("no user id!");
      return;
    }
    // Read before the write below replaces it. With A stored, a login as B leaves B as the user
    // and A as the old user, and the link dialog opens. A further login as B stores B in both, and
    // no dialog follows. A first login finds "" and so opens it.
    const std::string old = store().getString(socialkeys::kUserId, "");
    {
      engine::KeyValueStore::WriteScope write;
      store().setString(socialkeys::kUserId, id);
      store().setString(socialkeys::kOldUserId, old);
    }
    if (id != old) {
      showSuccessLayer();
    } else {
      engine::log("no tong bu!");
    }
  }
}

void StartScene::showSuccessLayer() {
  engine::log("----showSuccessLayer");
  // The delay runs as an action of this layer, which is also the parent handed to the dialog.
  runAction(engine::Sequence::create(engine::DelayTime::create(0.5f),
                                     engine::CallFunc::create([this] { metapopups::openAccountLink(this); })));
}

void StartScene::onKeyReleased(engine::KeyCode keyCode, engine::Event*) {
  if (keyCode != engine::KeyCode::Back || !playButton->isTouchEnabled()) return;
  // An open settings popup takes the key for itself: it closes, and the exit panel stays as it
  // was.
  if (engine::Node* settings = getChildByTag(PopupTag::kSettings)) {
    // At once, without its closing range; a popup gives back what it holds as it goes.
    if (auto* popup = dynamic_cast<BaseLayer*>(settings)) {
      popup->closeByBackKey();
    } else {
      settings->removeFromParent();
    }
    return;
  }
  SDKUtil* bridge = SDKUtil::getInstance();
  // Successive presses alternate: the first asks for the panel, the next hides it, and the flag
  // remembers which comes next.
  if (exitAdShown) {
    bridge->hideNative(nativeExitPanel);
  } else {
    bridge->addNativeEvent(nativeExitPanel);
  }
  exitAdShown = !exitAdShown;
}
