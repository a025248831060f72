// A small game for the host's end-to-end test: it defines the start-up hook and an application that shows two
// nodes (one moving for a second), logs its lifecycle, its touches and the back key, and reports what the phone
// told it (clock, seed, folders) so that the test can check each crossing of the native entries. It implements
// one Java callback of the SDK class.
#include <cstdlib>

#include "engine/action_interval.h"
#include "engine/application.h"
#include "engine/clock.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/files.h"
#include "engine/glview.h"
#include "engine/kvstore.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/scene.h"

namespace {

std::string localTimeText() {
  const std::tm t = engine::clock::localTime(engine::clock::now());
  char text[96];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                t.tm_hour, t.tm_min, t.tm_sec);
  return text;
}

void logTouch(const char* phase, engine::Touch* touch) {
  engine::log("touch %s %d at (%.0f,%.0f)", phase, touch->id(), static_cast<double>(touch->location().x),
              static_cast<double>(touch->location().y));
}

class StubApp : public engine::Application {
 public:
  ~StubApp() override { engine::log("stub exit"); }

  bool applicationDidFinishLaunching() override {
    engine::Director& director = engine::Director::instance();
    director.getOpenGLView()->setDesignResolutionSize(720, 1280, engine::ResolutionPolicy::FixedHeight);
    director.setAnimationInterval(1.0 / 48);
    engine::log("stub launched at %s", localTimeText().c_str());
    engine::log("stub rand %d", std::rand());
    engine::log("stub save %s", engine::FileUtils::instance().writablePath().c_str());
    const std::vector<std::string> paths = engine::FileUtils::instance().searchPaths();
    engine::log("stub first asset folder %s", paths.empty() ? "(none)" : paths.front().c_str());
    engine::KeyValueStore& store = engine::KeyValueStore::instance();
    store.setInt("launches", store.getInt("launches", 0) + 1);
    engine::log("stub launches %d", store.getInt("launches", 0));

    engine::Scene* scene = engine::Scene::create();
    engine::Node* box = engine::Node::create();
    box->setName("box");
    box->setPosition(100, 200);
    box->setContentSize(engine::Size(50, 50));
    scene->addChild(box);
    engine::Node* mover = engine::Node::create();
    mover->setName("mover");
    mover->setPosition(0, 0);
    scene->addChild(mover);
    mover->runAction(engine::MoveBy::create(1.0f, engine::Vec2(100, 0)));

    auto touches = engine::EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [](engine::Touch* touch, engine::Event*) {
      logTouch("began", touch);
      return true;
    };
    touches->onTouchMoved = [](engine::Touch* touch, engine::Event*) { logTouch("moved", touch); };
    touches->onTouchEnded = [](engine::Touch* touch, engine::Event*) { logTouch("ended", touch); };
    director.eventDispatcher().addListenerWithSceneGraphPriority(touches, scene);
    auto keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [](engine::KeyCode code, engine::Event*) {
      if (code == engine::KeyCode::Back) engine::log("stub back key");
    };
    director.eventDispatcher().addListenerWithSceneGraphPriority(keys, scene);
    director.runWithScene(scene);
    return true;
  }

  void applicationDidEnterBackground() override {
    engine::log("stub background at %s", localTimeText().c_str());
    engine::Director::instance().stopAnimation();
  }

  void applicationWillEnterForeground() override {
    engine::log("stub foreground at %s", localTimeText().c_str());
    engine::Director::instance().startAnimation();
  }
};

}  // namespace

extern "C" void engine_app_main(JNIEnv* /*env*/) { new StubApp(); }

// One of the SDK class's callbacks, so that the host's linking of Java natives into the library is exercised;
// the others are left out on purpose.
extern "C" JNIEXPORT void JNICALL Java_com_tolvane_TolvaneSdk_VideoCallBack(JNIEnv* /*env*/, jclass /*type*/,
                                                                             jint result, jint second) {
  engine::log("stub video answer %d %d at %.3f", static_cast<int>(result), static_cast<int>(second),
              engine::Director::instance().elapsed());
}
