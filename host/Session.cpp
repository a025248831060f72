// The host's run of the game: every call into the library goes through its native entry points with the main
// thread's JNIEnv and the engine's Java class, as the JVM would make it.
#include "Session.h"

#include <cerrno>

#include "ScreenMap.h"

namespace host {
namespace {

// Java classes whose native methods the game library implements; those missing from the class path are skipped.
const char* const kCallbackClasses[] = {"com/tolvane/TolvaneSdk", "org/Plugin/Facebook/FacebookPlugin"};
// Slash-separated names are the form JNI looks classes up by. The engine class is not in the list
// above because its native entries are called directly through game_, with this class passed as
// their jclass argument.
constexpr const char* kEngineClass = "org/standin/engine/EngineNative";
constexpr const char* kSdkClass = "com/tolvane/TolvaneSdk";
constexpr const char* kPluginClass = "org/Plugin/Facebook/FacebookPlugin";
// Game time the level command waits at most for the launch to finish loading.
constexpr int kLoadingLimitSeconds = 60;

}  // namespace

Session::Session(JavaRuntime& java, const GameLibrary& game, std::FILE* out) : java_(java), game_(game), out_(out) {}

// The order matters: method IDs are resolved before setClock() uses one, and the paths, store
// keys, clock and seed are in place before nativeInit runs. Each failure returns before started_
// is set, so a later shutdown() does not call nativeShutdown.
bool Session::start(const StartSettings& settings, std::string& error) {
  JNIEnv* env = java_.env();
  engineClass_ = java_.findClass(kEngineClass);
  if (!engineClass_) {
    error = std::string("the class path '") + hostClassPath() + "' lacks " + kEngineClass;
    return false;
  }
  // A callback the library does not implement does not stop the start. It is only reported, and
  // only when the log is echoed.
  for (const char* name : kCallbackClasses) {
    std::string missing;
    java_.linkNatives(name, game_.handle, missing);
    if (!missing.empty() && settings.echoLog) {
      std::fprintf(stderr, "host: the game library does not implement %s: %s\n", name, missing.c_str());
    }
  }
  // A method ID that stays null is not an error here: its users test it before calling, and then
  // skip the call or refuse the command. The signature strings must agree with the argument casts
  // at those calls, because the variadic JNI calls do not check one against the other.
  sdkClass_ = java_.findClass(kSdkClass);
  sdkTick_ = java_.findStaticMethod(sdkClass_, "hostTick", "(D)V");
  sdkPending_ = java_.findStaticMethod(sdkClass_, "hostPending", "()Z");
  sdkAnswerVideos_ = java_.findStaticMethod(sdkClass_, "hostAnswerVideos", "(ZD)V");
  sdkAnswerPurchases_ = java_.findStaticMethod(sdkClass_, "hostAnswerPurchases", "(ZD)V");
  sdkAnswerDates_ = java_.findStaticMethod(sdkClass_, "hostAnswerDates", "(Z)V");
  sdkHoldDate_ = java_.findStaticMethod(sdkClass_, "hostHoldDate", "(J)V");
  sdkSetClock_ = java_.findStaticMethod(sdkClass_, "hostSetClock", "(J)V");
  pluginClass_ = java_.findClass(kPluginClass);
  pluginTick_ = java_.findStaticMethod(pluginClass_, "hostTick", "(D)V");
  pluginPending_ = java_.findStaticMethod(pluginClass_, "hostPending", "()Z");
  pluginAnswerLogins_ = java_.findStaticMethod(pluginClass_, "hostAnswerLogins", "(ILjava/lang/String;)V");
  pluginAnswerCloud_ = java_.findStaticMethod(pluginClass_, "hostAnswerCloud", "(ILjava/lang/String;)V");

  // JNI_OnLoad returns the JNI version the library wants, or a value below every valid version on
  // failure. JNI_ERR, for example, is -1, which is less than JNI_VERSION_1_1 (0x00010001), so it
  // ends the start here.
  const jint version = game_.onLoad(java_.vm(), nullptr);
  if (version < JNI_VERSION_1_1) {
    error = "the game library refused to load (JNI_OnLoad returned " + std::to_string(version) + ")";
    return false;
  }
  game_.nativeSetLogEcho(env, engineClass_, settings.echoLog ? JNI_TRUE : JNI_FALSE);
  jobjectArray dirs = java_.newStringArray(settings.assetDirs);
  game_.nativeSetAssetPaths(env, engineClass_, dirs);
  // Local references are normally released when a native method returns to Java. The host calls
  // the library straight from C++, so no such return happens and each reference is deleted by
  // hand.
  env->DeleteLocalRef(dirs);
  jstring writable = java_.toJava(settings.writablePath);
  game_.nativeSetWritablePath(env, engineClass_, writable);
  env->DeleteLocalRef(writable);
  // The store opens its file in the writable path at its first use, so the keys go in before anything reads them.
  if (!writeStoreSettings(settings.storeSettings, error)) return false;
  // The clock and the seed are set before nativeInit, so the launch already runs with them.
  // Without these settings the library keeps its own.
  if (settings.hasClock) setClock(settings.clock);
  if (settings.hasSeed) game_.nativeSeed(env, engineClass_, settings.seed);
  screenWidth_ = settings.screenWidth;
  screenHeight_ = settings.screenHeight;
  game_.nativeInit(env, engineClass_, screenWidth_, screenHeight_);
  reportJavaException("nativeInit");
  started_ = true;
  // A phone draws a frame as soon as its surface exists; only then is the first scene on the screen to be
  // touched (input queued before it would reach no listener).
  runFrames(1);
  return true;
}

// Time advances by a fixed step per frame, however long the frame really takes: 48 frames are one
// virtual second. frames_ is what elapsed() and the waiting loops count with, so frames have to be
// run through here.
void Session::runFrames(int count) {
  JNIEnv* env = java_.env();
  for (int i = 0; i < count; ++i) {
    // Java's delayed answers come first, as main-thread posts made before the frame would.
    tickJava(sdkClass_, sdkTick_, "TolvaneSdk");
    tickJava(pluginClass_, pluginTick_, "FacebookPlugin");
    game_.nativeTick(env, engineClass_, kFrameSeconds);
    reportJavaException("nativeTick");
    ++frames_;
  }
}

void Session::tickJava(jclass type, jmethodID tick, const char* name) {
  if (!tick) return;
  java_.env()->CallStaticVoidMethod(type, tick, static_cast<jdouble>(kFrameSeconds));
  // The exception has to be taken before the next JNI call, which for the SDK class is already the
  // plug-in's tick in the same frame.
  const std::string thrown = java_.takeException();
  if (!thrown.empty()) std::fprintf(stderr, "host: %s.hostTick threw %s\n", name, thrown.c_str());
}

// A missing method counts as nothing pending, so an absent Java class cannot keep runUntilIdle()
// waiting. An exception is cleared here without a message.
bool Session::javaPending(jclass type, jmethodID pending) {
  if (!pending) return false;
  const bool answer = java_.env()->CallStaticBooleanMethod(type, pending) == JNI_TRUE;
  java_.takeException();
  return answer;
}

// The Java side is asked first, and the library only when both Java classes have nothing left to
// deliver. A quiet game with an outstanding Java answer is therefore not idle.
bool Session::isIdle() {
  if (javaPending(sdkClass_, sdkPending_) || javaPending(pluginClass_, pluginPending_)) return false;
  return game_.nativeIsIdle(java_.env(), engineClass_) == JNI_TRUE;
}

bool Session::runUntilIdle(double maxSeconds) {
  // The bound is an absolute frame number: with frames_ at 100 and 96 frames allowed, it is 196.
  // Idleness is tested before the bound, so a game that comes to rest on the very last frame still
  // counts as idle, and one already at rest runs no frame.
  const long long limit = frames_ + static_cast<long long>(framesFor(maxSeconds));
  while (!isIdle()) {
    if (frames_ >= limit) return false;
    runFrames(1);
  }
  return true;
}

void Session::refreshDesignSize() {
  JNIEnv* env = java_.env();
  jfloatArray design = game_.nativeDesignSize(env, engineClass_);
  if (design && env->GetArrayLength(design) == 2) {
    jfloat size[2] = {0, 0};
    // The region call copies the two floats, width first, into a local array, so there are no
    // array elements to release afterwards.
    env->GetFloatArrayRegion(design, 0, 2, size);
    designWidth_ = static_cast<double>(size[0]);
    designHeight_ = static_cast<double>(size[1]);
  }
  env->DeleteLocalRef(design);
}

// Takes design points and hands the library screen pixels, asking for the design size anew before
// each touch so that the conversion follows a change. No frame runs here; the step lists carry
// their own frame steps between touches.
void Session::injectTouch(Step::Kind kind, int id, double x, double y) {
  JNIEnv* env = java_.env();
  refreshDesignSize();
  const ScreenPoint p = designToScreen(x, y, designWidth_, designHeight_, screenWidth_, screenHeight_);
  switch (kind) {
    case Step::Kind::Down:
      game_.nativeTouchesBegin(env, engineClass_, id, p.x, p.y);
      break;
    case Step::Kind::Move:
      game_.nativeTouchesMove(env, engineClass_, id, p.x, p.y);
      break;
    // perform() passes only Down, Move and Up, so this branch is the finger lifting.
    default:
      game_.nativeTouchesEnd(env, engineClass_, id, p.x, p.y);
      break;
  }
}

std::string Session::takeLog() {
  JNIEnv* env = java_.env();
  jstring text = game_.nativeTakeLog(env, engineClass_);
  std::string lines = java_.toUtf8(text);
  env->DeleteLocalRef(text);
  return lines;
}

// The text gets a final newline only if it lacks one, so the next header starts on its own line
// and no blank line is added. Empty text leaves just the header. After 96 frames that header shows
// t=2.000.
void Session::printBlock(const char* title, const std::string& text) {
  std::fprintf(out_, "== %s t=%.3f\n", title, elapsed());
  std::fputs(text.c_str(), out_);
  if (!text.empty() && text.back() != '\n') std::fputc('\n', out_);
  flushOutput();
}

void Session::printLine(const std::string& line) {
  std::fputs(line.c_str(), out_);
  std::fputc('\n', out_);
  flushOutput();
}

void Session::refuse(const std::string& what, const std::string& why) { printLine("host: " + what + ": " + why); }

// errno is cleared first so that an old value is not taken for this flush's error. ferror also
// catches a write that failed earlier, when the buffer filled up between flushes; the indicator
// stays set, so later calls return false as well.
bool flushStream(std::FILE* out) {
  errno = 0;
  return std::fflush(out) == 0 && !std::ferror(out);
}

void Session::flushOutput() {
  // Output is flushed after every block, so a failed write shows here, next to the block it lost.
  if (flushStream(out_)) return;
  // Every flush after the first failure comes through here too, so only the first errno is kept.
  // It is read before any other library call can change it.
  if (!outputFailed_) outputError_ = errno;
  outputFailed_ = true;
}

// Results of perform() are dropped, so the lists passed in must hold only steps that cannot end
// the run, such as touches and frames.
void Session::performAll(const std::vector<Step>& steps) {
  for (const Step& step : steps) perform(step);
}

void Session::reportJavaException(const char* entry) {
  const std::string thrown = java_.takeException();
  if (!thrown.empty()) std::fprintf(stderr, "host: %s left a Java exception pending: %s\n", entry, thrown.c_str());
}

// Returns false only for Quit and for a Press that failed; commandFailed_ tells the two apart. A
// refused command still returns true, so the script goes on to its next step.
bool Session::perform(const Step& step) {
  JNIEnv* env = java_.env();
  switch (step.kind) {
    case Step::Kind::Frames:
      runFrames(step.count);
      break;
    case Step::Kind::Down:
    case Step::Kind::Move:
    case Step::Kind::Up:
      injectTouch(step.kind, step.touchId, step.x, step.y);
      break;
    case Step::Kind::Scroll:
      // The scroll's points are computed from the design size, so it has to be current before
      // scrollSteps() runs, not just when the touches are sent.
      refreshDesignSize();
      performAll(scrollSteps(designWidth_, designHeight_, step.y, step.count));
      break;
    case Step::Kind::Back:
      game_.nativeKeyBack(env, engineClass_);
      break;
    case Step::Kind::Background:
      game_.nativeOnPause(env, engineClass_);
      break;
    case Step::Kind::Foreground:
      game_.nativeOnResume(env, engineClass_);
      break;
    case Step::Kind::Dump: {
      jstring text = game_.nativeDump(env, engineClass_);
      printBlock("dump", java_.toUtf8(text));
      env->DeleteLocalRef(text);
      break;
    }
    case Step::Kind::Log:
      printBlock("log", takeLog());
      break;
    case Step::Kind::Level: {
      // The launch finishes loading first: its last step would replace the level's scene.
      const long long limit = frames_ + framesFor(kLoadingLimitSeconds);
      // A library without this entry counts as loaded, so the level is then opened at once.
      auto loading = [this] { return game_.debugLoading && game_.debugLoading() == 1; };
      while (loading() && frames_ < limit) runFrames(1);
      // The loop ends either because loading finished or because the limit was reached, 60 s or
      // 2880 frames at 48 per second, so the state is asked once more to tell which.
      if (loading()) {
        refuse("level " + std::to_string(step.count),
               "still loading after " + std::to_string(kLoadingLimitSeconds) + " s");
        break;
      }
      openLevel(step.count);
      break;
    }
    case Step::Kind::Board:
      printBlock("board", game_.debugBoard ? game_.debugBoard() : "the game library shows no board\n");
      break;
    case Step::Kind::State:
      printState();
      break;
    case Step::Kind::Swap:
      swap(step);
      break;
    case Step::Kind::Tap:
      tap(step);
      break;
    case Step::Kind::Booster:
      selectBooster(step.count);
      break;
    case Step::Kind::Autoplay:
      autoplay(step.count);
      break;
    case Step::Kind::Video:
      setJavaAnswer(sdkAnswerVideos_, "video", step.ok, step.seconds);
      break;
    case Step::Kind::Buy:
      setJavaAnswer(sdkAnswerPurchases_, "buy", step.ok, step.seconds);
      break;
    case Step::Kind::NetDate:
      setDateAnswer(step.ok, step.dateStamp);
      break;
    case Step::Kind::Clock:
      jumpClock(step);
      break;
    case Step::Kind::Login:
      setLoginAnswer(step);
      break;
    case Step::Kind::Cloud:
      setCloudAnswer(step);
      break;
    case Step::Kind::Press:
      if (!press(step)) return false;
      break;
    case Step::Kind::Quit:
      return false;
  }
  reportJavaException("an entry of the game library");
  return true;
}

void Session::setJavaAnswer(jmethodID method, const char* name, bool ok, double seconds) {
  if (method == nullptr) return refuse(name, "the host's Java side cannot be told how to answer");
  java_.env()->CallStaticVoidMethod(sdkClass_, method, static_cast<jboolean>(ok ? JNI_TRUE : JNI_FALSE),
                                    static_cast<jdouble>(seconds));
  const std::string thrown = java_.takeException();
  if (!thrown.empty()) std::fprintf(stderr, "host: TolvaneSdk answer switch threw %s\n", thrown.c_str());
}

// A non-zero stamp selects hostHoldDate, and `answered` is then not passed on. With a stamp of 0,
// `answered` alone goes to hostAnswerDates.
void Session::setDateAnswer(bool answered, int stamp) {
  const jmethodID method = stamp != 0 ? sdkHoldDate_ : sdkAnswerDates_;
  if (method == nullptr) return refuse("netdate", "the host's Java side cannot be told how to answer");
  if (stamp != 0) {
    // The cast to jlong is required: the method takes a Java long, and a variadic call would
    // otherwise pass a plain int of the wrong width.
    java_.env()->CallStaticVoidMethod(sdkClass_, method, static_cast<jlong>(stamp));
  } else {
    java_.env()->CallStaticVoidMethod(sdkClass_, method, static_cast<jboolean>(answered ? JNI_TRUE : JNI_FALSE));
  }
  const std::string thrown = java_.takeException();
  if (!thrown.empty()) std::fprintf(stderr, "host: TolvaneSdk date switch threw %s\n", thrown.c_str());
}

// Used both before nativeInit and in the middle of a run. It leaves frames_ alone, so the t=
// values in the output do not jump with the clock.
void Session::setClock(std::time_t epochSeconds) {
  JNIEnv* env = java_.env();
  game_.nativeSetClock(env, engineClass_, static_cast<jlong>(epochSeconds));
  reportJavaException("nativeSetClock");
  // The Java side answers date requests from the same clock as the game.
  if (sdkSetClock_ == nullptr) return;
  env->CallStaticVoidMethod(sdkClass_, sdkSetClock_, static_cast<jlong>(epochSeconds));
  reportJavaException("TolvaneSdk.hostSetClock");
}

// Each refusal returns before setClock(), so a refused jump leaves both clocks as they were.
void Session::jumpClock(const Step& step) {
  const std::string what = "clock " + step.name;
  if (!step.refusal.empty()) return refuse(what, step.refusal);
  std::time_t target = 0;
  if (step.clock.relative) {
    // On from the game's own clock, which only the game knows to the second.
    if (!game_.debugClock) return refuse(what, lacksEntry(kDebugClockEntry));
    // With the game's clock at 1000 and a step of 3600 seconds, the target is 4600.
    target = static_cast<std::time_t>(game_.debugClock() + step.clock.seconds);
  } else if (!toEpoch(step.clock.time, target)) {
    return refuse(what, "not a time of this machine");
  }
  setClock(target);
}

// An empty list succeeds before the entry is looked for, so a library without it can still run
// when no keys are given. Writing stops at the first key that fails, and the keys before it stay
// written.
bool Session::writeStoreSettings(const std::vector<StoreSetting>& settings, std::string& error) {
  if (settings.empty()) return true;
  if (!game_.debugSet) {
    error = "--set: " + lacksEntry(kDebugSetEntry);
    return false;
  }
  for (const StoreSetting& setting : settings) {
    if (game_.debugSet(setting.key.c_str(), setting.isBool ? 1 : 0, setting.value) != 1) {
      error = "--set: the game did not store '" + setting.key + "' (see its log)";
      return false;
    }
  }
  return true;
}

bool Session::press(const Step& step) {
  float x = 0, y = 0;
  std::string why;
  if (!game_.debugFind) {
    why = lacksEntry(kDebugFindEntry);
  } else if (game_.debugFind(step.name.c_str(), &x, &y) != 1) {
    why = "no visible node named " + step.name;
  }
  if (!why.empty()) {
    // Flushing first puts the script's output ahead of this message when both streams go to the
    // same place.
    flushOutput();
    std::fprintf(stderr, "host: line %d: press %s: %s\n", step.line, step.name.c_str(), why.c_str());
    commandFailed_ = true;
    return false;
  }
  // The position found is used as design points, which injectTouch() converts to pixels like any
  // other touch.
  performAll(touchSteps(static_cast<double>(x), static_cast<double>(y)));
  return true;
}

// Does nothing unless start() got past nativeInit, and clearing started_ makes a second call do
// nothing.
void Session::shutdown() {
  if (!started_) return;
  game_.nativeShutdown(java_.env(), engineClass_);
  started_ = false;
}

}  // namespace host
