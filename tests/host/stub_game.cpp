// A small game for the host's end-to-end test: it defines the start-up hook and an application that shows two
// nodes (one moving for a second), logs its lifecycle, its touches and the back key, and reports what the phone
// told it (clock, seed, folders) so that the test can check each crossing of the native entries. It asks the SDK
// class for the network date and the cloud copy whenever it comes to the foreground and implements two of the SDK
// class's Java callbacks (the video's and the date's), the Facebook plug-in's callback, and the game's debugging
// entries over a fixed board (left out when built
// with STUB_WITHOUT_DEBUG_ENTRIES, as an older library would be; the scene's entry alone is left out with
// STUB_WITHOUT_SCENE_ENTRY). With STUB_LOADING_SECONDS set it reports a loading launch until that much game time
// has passed ("forever": for ever).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/action_interval.h"
#include "engine/application.h"
#include "engine/clock.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/files.h"
#include "engine/glview.h"
#include "engine/jni.h"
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

#ifdef STUB_WITHOUT_DEBUG_ENTRIES
void noteTouchEnded(engine::Touch* /*touch*/) {}
#else
// ---- The debugging entries, with fixed answers -----------------------------------------------------------------
// A board of 5 columns x 4 rows whose cell (c, r) is centred at (100 + 60c, 300 + 60r) design points; every cell
// holds a tile but (4, 3). The hint is always 1,1 -> 2,1. The level opened picks how the board behaves:
//   1 and any other: 3 moves; a swap leaves input off for 0.5 s (its turn)
//   2: the board never takes input      3: there is no hint      4: 1000 moves, input back at once
//   5: input stays off after the first swap (the level has ended)
//   6: the second swap wins the level, handed on 3 s later   8: the first swap loses it, handed on 0.5 s later
//   0 and below: no board              above 1750: rank mode's level 7 (behaves as 1)
struct StubBoard {
  bool open = false;
  int level = 0;
  int moves = 0;
  int swaps = 0;
  double busyUntil = 0;  // game time, seconds
  int outcome = 0;       // 0 not decided, 1 won, 2 lost
  double handedOnAt = 0;  // game time the outcome is handed on
};
StubBoard stub;

double now() { return engine::Director::instance().elapsed(); }

bool takesInput() { return stub.open && stub.level != 2 && now() >= stub.busyUntil; }

// A touch that ended away from where it began is a swap on the stub's board.
void noteTouchEnded(engine::Touch* touch) {
  const engine::Vec2 moved = touch->location() - touch->startLocation();
  if (!stub.open || (moved.x == 0 && moved.y == 0)) return;
  --stub.moves;
  ++stub.swaps;
  const double turn = stub.level == 4 ? 0.0 : stub.level == 5 ? 1e9 : 0.5;
  stub.busyUntil = now() + turn;
  if ((stub.level == 6 && stub.swaps == 2) || (stub.level == 8 && stub.swaps == 1)) {
    stub.outcome = stub.level == 6 ? 1 : 2;
    stub.busyUntil = 1e9;
    stub.handedOnAt = now() + (stub.level == 6 ? 3.0 : 0.5);
  }
  engine::log("stub swap %d played", stub.swaps);
}

#endif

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
    touches->onTouchEnded = [](engine::Touch* touch, engine::Event*) {
      logTouch("ended", touch);
      noteTouchEnded(touch);
    };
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
    // As the map does at each visit: the answer comes through GetDateCallBack, or never.
    askSdk("getDate");
    // As the account link does: the answer comes through the Facebook plug-in's callback, or never.
    askSdk("firebaseGetDate");
  }

 private:
  // Calls the SDK class's static void method `method` without arguments, when it has one.
  static void askSdk(const char* method) {
    engine::jni::StaticMethodInfo info;
    if (!engine::jni::getStaticMethodInfo(info, "com/tolvane/TolvaneSdk", method, "()V")) return;
    info.env->CallStaticVoidMethod(info.classId, info.methodId);
    engine::jni::clearException(info.env);
    engine::jni::deleteLocalRef(info.env, info.classId);
  }
};

}  // namespace

extern "C" void engine_app_main(JNIEnv* /*env*/) { new StubApp(); }

// Volatile, so that the deliberate leak below is made and then lost as written.
static int* volatile leakedBlock = nullptr;

// One of the SDK class's callbacks, so that the host's linking of Java natives into the library is exercised;
// the others are left out on purpose. With STUB_LEAK_IN_CALLBACK set it leaks a block, so that the sanitizer
// build's test can see that a leak in the game's code called back from Java is still reported.
extern "C" JNIEXPORT void JNICALL Java_com_tolvane_TolvaneSdk_VideoCallBack(JNIEnv* /*env*/, jclass /*type*/,
                                                                             jint result, jint second) {
  engine::log("stub video answer %d %d at %.3f", static_cast<int>(result), static_cast<int>(second),
              engine::Director::instance().elapsed());
  if (std::getenv("STUB_LEAK_IN_CALLBACK") != nullptr) {
    leakedBlock = new int[16]();
    leakedBlock = nullptr;
  }
}

extern "C" JNIEXPORT void JNICALL Java_com_tolvane_TolvaneSdk_GetDateCallBack(JNIEnv* /*env*/, jclass /*type*/,
                                                                               jlong date) {
  engine::log("stub date %lld at %.3f", static_cast<long long>(date), engine::Director::instance().elapsed());
}

// The Facebook plug-in's one callback: what it reports, its text as UTF-8 ("NULL" for a null string).
extern "C" JNIEXPORT void JNICALL Java_org_Plugin_Facebook_FacebookPlugin_nativeCallback(JNIEnv* env,
                                                                                      jclass /*type*/, jint event,
                                                                                      jstring text) {
  const std::string value = text != nullptr ? engine::jni::toStdString(env, text) : "NULL";
  engine::log("stub facebook %d [%s] at %.3f", static_cast<int>(event), value.c_str(),
              engine::Director::instance().elapsed());
}

#ifndef STUB_WITHOUT_DEBUG_ENTRIES
#define STUB_DEBUG_ENTRY extern "C" __attribute__((visibility("default")))

STUB_DEBUG_ENTRY int tolvane_debug_open_level(int level) {
  stub = StubBoard{};
  if (level <= 0) return 0;
  stub.open = true;
  stub.level = level > 1750 ? 7 : level;
  stub.moves = stub.level == 4 ? 1000 : 3;
  return stub.level;
}

STUB_DEBUG_ENTRY int tolvane_debug_loading() {
  const char* seconds = std::getenv("STUB_LOADING_SECONDS");
  if (seconds == nullptr) return 0;
  if (std::string(seconds) == "forever") return 1;
  return now() < std::atof(seconds) ? 1 : 0;
}

STUB_DEBUG_ENTRY long long tolvane_debug_clock() { return static_cast<long long>(engine::clock::now()); }

STUB_DEBUG_ENTRY const char* tolvane_debug_board() { return stub.open ? ".1 .2\n.3 .4\n" : "no board\n"; }

STUB_DEBUG_ENTRY const char* tolvane_debug_state() {
  static char line[128];
  if (!stub.open) return "no board";
  std::snprintf(line, sizeof line, "moves=%d score=%d combo=0 input=%s turn=player hash=%016x", stub.moves,
                stub.swaps * 10, takesInput() ? "on" : "off", static_cast<unsigned>(stub.swaps));
  return line;
}

#ifndef STUB_WITHOUT_SCENE_ENTRY
// A fixed player beside the board: a level while one is open, else the title with the settings popup open.
STUB_DEBUG_ENTRY const char* tolvane_debug_scene() {
  static char line[128];
  std::snprintf(line, sizeof line, "scene=%s level=%d coins=120 lives=4 maxlevel=9 popups=%s",
                stub.open ? "level" : "title", stub.level, stub.open ? "-" : "10008");
  return line;
}
#endif

STUB_DEBUG_ENTRY int tolvane_debug_cell(int column, int row, float* x, float* y) {
  if (!stub.open) return -1;
  if (column < 0 || column >= 5 || row < 0 || row >= 4) return 0;
  *x = 100.0f + 60.0f * static_cast<float>(column);
  *y = 300.0f + 60.0f * static_cast<float>(row);
  return column == 4 && row == 3 ? 1 : 2;
}

STUB_DEBUG_ENTRY int tolvane_debug_input() { return stub.open ? (takesInput() ? 1 : 0) : -1; }

STUB_DEBUG_ENTRY int tolvane_debug_booster(int slot) {
  engine::log("stub booster %d %s", slot, stub.open && slot == 1 ? "selected" : "refused");
  return stub.open && slot == 1 ? 1 : 0;
}

STUB_DEBUG_ENTRY int tolvane_debug_outcome(int* handedOn) {
  *handedOn = stub.outcome != 0 && now() >= stub.handedOnAt ? 1 : 0;
  return stub.open ? stub.outcome : -1;
}

STUB_DEBUG_ENTRY int tolvane_debug_hint(int* column1, int* row1, int* column2, int* row2) {
  if (!stub.open || stub.level == 3) return 0;
  *column1 = 1;
  *row1 = 1;
  *column2 = 2;
  *row2 = 1;
  return 1;
}
#endif
