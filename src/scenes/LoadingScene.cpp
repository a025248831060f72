// The loading scene; see LoadingScene.h. The stages follow each other on the layer's own timers and actions, so
// a missing picture of the splash never stops the loading; a picture or a sheet that cannot be loaded is counted
// and logged, and the loading goes on.
#include "scenes/LoadingScene.h"

#include "app/AudioUtils.h"
#include "app/DataManager.h"
#include "app/ParticalPool.h"
#include "app/SDKUtil.h"
#include "app/SpinAnimation.h"
#include "app/TimeRecorder.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/armature.h"
#include "engine/director.h"
#include "engine/kvstore.h"
#include "engine/log.h"
#include "engine/progress.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/sprite_frames.h"
#include "engine/texture_cache.h"
#include "scenes/GameScene.h"
#include "scenes/JumpScene.h"
#include "scenes/LevelScene.h"
#include "scenes/LoadingTables.h"
#include "scenes/SceneFactory.h"
#include "scenes/Splash.h"
#include "scenes/StartScene.h"

namespace {

constexpr float kTick = 1.0f / 60;
constexpr const char* kImageTimer = "LoadingScene.loadImage";
constexpr const char* kArmatureTimer = "LoadingScene.loadAnimature";
constexpr const char* kFirstLaunchKey = "isOneComeOn1Level";

engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }

void showScene(engine::Scene* scene) {
  if (scene != nullptr) engine::Director::instance().replaceScene(scene);
}

// A picture of the splash at (x, y), or null when it is missing.
engine::Sprite* addPicture(engine::Node* layer, const char* name, float x, float y, int z) {
  engine::Sprite* sprite = engine::Sprite::create(name);
  if (sprite == nullptr) return nullptr;
  sprite->setPosition(x, y);
  layer->addChild(sprite, z);
  return sprite;
}

void fadeIn(engine::Node* node) {
  if (node != nullptr) node->runAction(engine::FadeIn::create(0.2f));
}

// The logo's bounce: squash and stretch while it falls, 1 s in all.
engine::FiniteTimeAction* logoBounce() {
  auto step = [](float seconds, float dy, float scaleX, float scaleY) {
    return engine::Spawn::create(engine::MoveBy::create(seconds, engine::Vec2(0, dy)),
                                 engine::ScaleTo::create(seconds, scaleX, scaleY));
  };
  return engine::Sequence::create(step(0.3f, -25, 1.15f, 0.85f), step(0.3f, 25, 1, 1), step(0.2f, -15, 1.1f, 0.9f),
                                  step(0.2f, 15, 1, 1));
}

}  // namespace

engine::Scene* LoadingScene::createScene() { return scenes::sceneWith<LoadingScene>("LoadingScene"); }

bool LoadingScene::init() {
  if (!Layer::init()) return false;
  nextImage = 0;
  loadedImages = 0;
  nextArmature = 0;
  LevelScene::managelayer = 0;
  SDKUtil::getInstance()->updateShown = false;
  initUi();
  return true;
}

void LoadingScene::initUi() {
  const engine::Size window = engine::Director::instance().getWinSize();
  const float midX = window.width / 2;
  splash::addHome(this);
  engine::Sprite* logo = addPicture(this, "logo.png", midX, window.height + 400, 0);
  engine::Sprite* text = addPicture(this, "loading_txt.png", midX, 255, 2);
  engine::Sprite* under = addPicture(this, "loading_under.png", midX, 250, 0);
  if (text != nullptr) text->setOpacity(0);
  if (under != nullptr) under->setOpacity(0);

  engine::Sprite* top = engine::Sprite::create("loading_top.png");
  progressBar = top != nullptr ? engine::ProgressTimer::create(top) : nullptr;
  if (progressBar != nullptr) {
    progressBar->setType(engine::ProgressTimer::Type::Bar);
    // Filling from the left edge, in width only.
    progressBar->setMidpoint(engine::Vec2(0, 0.5f));
    progressBar->setBarChangeRate(engine::Vec2(1, 0));
    progressBar->setPosition(midX, 257);
    progressBar->setPercentage(0);
    addChild(progressBar, 0);
  }

  if (logo != nullptr) {
    logo->runAction(engine::Spawn::create(
        logoBounce(), engine::EaseElasticOut::create(engine::MoveTo::create(1.0f, engine::Vec2(midX, 950)), 0.6f)));
  }
  // The stages run on the layer: 1 s of logo, the fades, then the picture ticks.
  engine::RefPtr<engine::Sprite> keepText(text);
  engine::RefPtr<engine::Sprite> keepUnder(under);
  runAction(engine::Sequence::create(
      engine::DelayTime::create(1.0f), engine::CallFunc::create([keepText, keepUnder] {
        fadeIn(keepText.get());
        fadeIn(keepUnder.get());
      }),
      engine::DelayTime::create(0.3f), engine::CallFunc::create([this] {
        // A known number of ticks, so that the frame loop counts the loading as pending work.
        schedule([this](float dt) { loadImage(dt); }, kImageTimer, kTick, kLoadingImageCount - 1);
      })));

  AudioUtils::startPreloading(&LoadingScene::updateInfo);
}

void LoadingScene::updateInfo() {
  AudioUtils::init();
  engine::log("updateInfo!!");
}

void LoadingScene::loadImage(float) {
  if (nextImage >= kLoadingImageCount) {
    unschedule(kImageTimer);
    return;
  }
  const int index = nextImage++;
  // The answer comes on a later frame: it holds the layer, which may have left the scene by then.
  engine::RefPtr<LoadingScene> self(this);
  engine::TextureCache::instance().addImageAsync(
      imageNames[index], [self, index](engine::Texture2D* texture) { self->loadingCallBack(texture, index); });
}

void LoadingScene::loadingCallBack(engine::Texture2D* texture, int index) {
  if (index >= 0 && index < kLoadingSheetCount) {
    // A picture that could not be loaded carries no sheet; it still counts, so the loading goes on.
    if (texture == nullptr) {
      engine::log("LoadingScene: picture \"%s\" missing; sheet \"%s\" skipped", imageNames[index], plistNames[index]);
    } else if (!engine::SpriteFrameCache::instance().addSpriteFramesWithFile(plistNames[index], texture)) {
      engine::log("LoadingScene: sheet \"%s\" not loaded", plistNames[index]);
    }
  }
  ++loadedImages;
  if (progressBar != nullptr) progressBar->setPercentage(loading::progressPercent(loadedImages, nextArmature));
  if (loadedImages == kLoadingImageCount) {
    AudioUtils::music = store().getBool("music", true);
    AudioUtils::sound = store().getBool("sound", true);
    // One tick per armature and the one that completes.
    schedule([this](float dt) { loadAnimature(dt); }, kArmatureTimer, kTick, kLoadingArmatureCount);
  }
}

void LoadingScene::loadAnimature(float) {
  if (nextArmature >= kLoadingArmatureCount) {
    unschedule(kArmatureTimer);
    loadComplete();
    return;
  }
  const loading::ArmatureFiles files = loading::armatureFiles(aniNames[nextArmature]);
  engine::ArmatureDataManager::instance().addArmatureFileInfo(files.picture, files.sheet, files.exportFile);
  ++nextArmature;
  if (progressBar != nullptr) progressBar->setPercentage(loading::progressPercent(loadedImages, nextArmature));
}

engine::FiniteTimeAction* LoadingScene::intoFirstLevel() {
  return engine::CallFunc::create([] {
    store().setBool(kFirstLaunchKey, false);
    showScene(GameScene::createScene());
    LevelScene::curLevel = 1;
  });
}

void LoadingScene::loadComplete() {
  engine::log("------- loadComplete ------");
  DataManager::getInstance()->init();
  ParticalPool::getInstance()->initPool();
  for (const LoadingSkeleton& skeleton : loadingSkeletons) {
    SpinAnimation::getInstance()->addSkeletonData(skeleton.name, skeleton.atlas, skeleton.skeleton);
  }
  SDKUtil* bridge = SDKUtil::getInstance();
  if (store().getBool(kFirstLaunchKey, true)) {
    bridge->isNewPlayer = true;
    JumpScene::leaveUi(intoFirstLevel());
    store().setBool("vision-2.9.6", false);
    TimeRecorder::recordCurrentDate("new-login-time");
    store().setBool("new-player", true);
    bridge->addUserEvent("LEVEL", "1");
    bridge->FireLevelUp("1", 1);
  } else {
    showScene(StartScene::createScene());
  }
  bridge->dataPoint("Load_Complete");
}
