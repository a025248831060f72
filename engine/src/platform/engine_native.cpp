// The JNI bridge: every native entry point of "org/standin/engine/EngineNative" in one place. Each checks and
// converts its Java arguments once and hands over to the platform glue; none holds a rule of its own.
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/files.h"
#include "engine/jni.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "log_buffer.h"
#include "platform_glue.h"

namespace {

// Java's calls fall into three groups that meet in process-wide state. The setters for paths,
// clock, seed and log echo write straight to their singletons and work before nativeInit, which
// runs the game's launch before it returns, so whatever the launch should see has to be set first.
// Touches and the back key are only queued here, and nativeTick moves the clock and the director.
// The remaining calls switch between background and foreground, read state out or shut down.
constexpr const char* kTag = "platform";

}  // namespace

extern "C" {

// The log sink goes in first, so lines logged from here on are kept for nativeTakeLog. The VM
// refuses the library if it does not support the returned version.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  engine::platform::installLogBuffer();
  engine::jni::setJavaVM(vm);
  return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_org_standin_engine_EngineNative_nativeSetAssetPaths(JNIEnv* env, jclass /*type*/,
                                                                                 jobjectArray directories) {
  if (!env || !directories) {
    engine::logTagged(kTag, "nativeSetAssetPaths: no array, ignored");
    return;
  }
  // Order matters: a relative name resolves to the first directory that holds it. The list
  // replaces the old one whole, so {"a", null, "", "b"} leaves "a/" and "b/", and an array without
  // a usable entry leaves no search path.
  std::vector<std::string> paths;
  const jsize count = env->GetArrayLength(directories);
  for (jsize i = 0; i < count; ++i) {
    auto item = static_cast<jstring>(env->GetObjectArrayElement(directories, i));
    if (!item) continue;
    const std::string path = engine::jni::toStdString(env, item);
    // Local references otherwise last until the native method returns, so a long array could fill
    // the VM's table.
    engine::jni::deleteLocalRef(env, item);
    if (!path.empty()) paths.push_back(path);
  }
  engine::FileUtils::instance().setSearchPaths(paths);
}

JNIEXPORT void JNICALL Java_org_standin_engine_EngineNative_nativeSetWritablePath(JNIEnv* env, jclass /*type*/,
                                                                                   jstring directory) {
  // A null env, a null string and an empty string all end up as "", so one check covers them and
  // the earlier path stays in force.
  const std::string path = env && directory ? engine::jni::toStdString(env, directory) : std::string();
  if (path.empty()) {
    engine::logTagged(kTag, "nativeSetWritablePath: no directory, ignored");
    return;
  }
  engine::FileUtils::instance().setWritablePath(path);
}

JNIEXPORT void JNICALL Java_org_standin_engine_EngineNative_nativeSetClock(JNIEnv* /*env*/, jclass /*type*/,
                                                                            jlong epochSeconds) {
  if (epochSeconds < 0) {
    engine::logTagged(kTag, "nativeSetClock: negative time %lld, ignored", static_cast<long long>(epochSeconds));
    return;
  }
  // Also drops the clock's pending fraction: after setting 1000, two ticks of 0.75 s give 1001
  // with 0.5 s carried over.
  engine::clock::set(static_cast<std::time_t>(epochSeconds));
}

// A negative seed wraps to unsigned, so -1 becomes 4294967295.
JNIEXPORT void JNICALL Java_org_standin_engine_EngineNative_nativeSeed(JNIEnv* /*env*/, jclass /*type*/, jint seed) {
  // Fixed for the level scenes, which reseed as they are built, and applied now for whatever draws before them.
  engine::clock::setFixedSeed(static_cast<unsigned>(seed));
  std::srand(static_cast<unsigned>(seed));
}

JNIEXPORT void JNICALL Java_org_standin_engine_EngineNative_nativeSetLogEcho(JNIEnv* /*env*/, jclass /*type*/,
                                                                              jboolean echo) {
  engine::platform::logBuffer().setEcho(echo == JNI_TRUE);
}

JNIEXPORT void JNICALL Java_org_standin_engine_EngineNative_nativeInit(JNIEnv* env, jclass /*type*/, jint width,
                                                                        jint height) {
  // Java gets no result; a refused start shows only in the log.
  engine::platform::start(env, width, height);
}

JNIEXPORT void JNICALL Java_org_standin_engine_EngineNative_nativeTick(JNIEnv* /*env*/, jclass /*type*/,
                                                                        jdouble seconds) {
  // The clock advances even before nativeInit or while paused; the director steps only if it is
  // animating.
  engine::platform::tick(seconds);
}

JNIEXPORT void JNICALL Java_org_standin_engine_EngineNative_nativeTouchesBegin(JNIEnv* /*env*/, jclass /*type*/,
                                                                                jint id, jfloat x, jfloat y) {
  engine::platform::postTouch(engine::platform::TouchPhase::Began, id, x, y);
}

JNIEXPORT void JNICALL Java_org_standin_engine_EngineNative_nativeTouchesMove(JNIEnv* /*env*/, jclass /*type*/,
                                                                               jint id, jfloat x, jfloat y) {
  engine::platform::postTouch(engine::platform::TouchPhase::Moved, id, x, y);
}

JNIEXPORT void JNICALL Java_org_standin_engine_EngineNative_nativeTouchesEnd(JNIEnv* /*env*/, jclass /*type*/,
                                                                              jint id, jfloat x, jfloat y) {
  engine::platform::postTouch(engine::platform::TouchPhase::Ended, id, x, y);
}

JNIEXPORT void JNICALL Java_org_standin_engine_EngineNative_nativeTouchesCancel(JNIEnv* /*env*/, jclass /*type*/,
                                                                                 jint id, jfloat x, jfloat y) {
  engine::platform::postTouch(engine::platform::TouchPhase::Cancelled, id, x, y);
}

JNIEXPORT void JNICALL Java_org_standin_engine_EngineNative_nativeKeyBack(JNIEnv* /*env*/, jclass /*type*/) {
  engine::platform::postBackKey();
}

JNIEXPORT void JNICALL Java_org_standin_engine_EngineNative_nativeOnPause(JNIEnv* /*env*/, jclass /*type*/) {
  engine::platform::enterBackground();
}

// A start leaves the app in the foreground, so a resume with no pause before it is logged and
// ignored.
JNIEXPORT void JNICALL Java_org_standin_engine_EngineNative_nativeOnResume(JNIEnv* /*env*/, jclass /*type*/) {
  engine::platform::enterForeground();
}

JNIEXPORT jstring JNICALL Java_org_standin_engine_EngineNative_nativeDump(JNIEnv* env, jclass /*type*/) {
  return env ? engine::jni::toJString(env, engine::platform::dump()) : nullptr;
}

JNIEXPORT jstring JNICALL Java_org_standin_engine_EngineNative_nativeTakeLog(JNIEnv* env, jclass /*type*/) {
  // Taking empties the buffer, so each line is returned once. After 10003 unread lines the text
  // opens with a note of 3 dropped, then the latest 10000.
  return env ? engine::jni::toJString(env, engine::platform::logBuffer().take()) : nullptr;
}

JNIEXPORT jboolean JNICALL Java_org_standin_engine_EngineNative_nativeIsIdle(JNIEnv* /*env*/, jclass /*type*/) {
  return engine::platform::isIdle() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jfloatArray JNICALL Java_org_standin_engine_EngineNative_nativeDesignSize(JNIEnv* env, jclass /*type*/) {
  if (!env) return nullptr;
  const engine::Size size = engine::platform::designSize();
  jfloatArray result = env->NewFloatArray(2);
  if (!result) {
    // A failed allocation leaves a Java exception pending; clearing it lets the caller see just
    // null.
    engine::jni::clearException(env);
    return nullptr;
  }
  const jfloat values[2] = {size.width, size.height};
  env->SetFloatArrayRegion(result, 0, 2, values);
  return result;
}

JNIEXPORT void JNICALL Java_org_standin_engine_EngineNative_nativeShutdown(JNIEnv* /*env*/, jclass /*type*/) {
  // Does nothing unless started. Afterwards nativeInit is accepted again.
  engine::platform::stop();
}

}  // extern "C"
