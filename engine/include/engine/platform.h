// The engine's native entry points: what the app's Java part (class "org/standin/engine/EngineNative") calls in
// the game library, and the start-up hook the game defines. The host program calls the same functions by their
// JNI names with a real JNIEnv, exactly as the JVM would.
//
// Threading: every entry runs on the engine's main thread except the touch and back-key entries, which a phone
// calls from its UI thread; those post to the main-thread queue and take effect at the start of the next frame.
// Arguments from Java are outside input: each entry checks them (null strings, sizes, ids, non-finite numbers),
// logs what it refuses and does nothing with it.
//
// Order of a start: JNI_OnLoad(vm) (keeps the VM and starts collecting log lines), the nativeSet... entries and
// nativeSeed, then nativeInit(width, height); then nativeTick per frame, the input and lifecycle entries as they
// happen, and finally nativeShutdown.
#pragma once

#include <jni.h>

// The game's start-up hook, defined by the game library: it creates the game's Application (an
// engine::Application subclass, allocated with new), which nativeInit then runs; from then on the platform owns
// it and deletes it at nativeShutdown. The view exists (with the screen's frame size) when the hook runs. The
// Java side never calls it directly.
extern "C" void engine_app_main(JNIEnv* env);

extern "C" {

// JNI_OnLoad (declared by jni.h) keeps the VM for engine::jni and installs the log buffer; returns JNI_VERSION_1_6.

// Sets the asset search path, earlier directories first; null entries are skipped.
JNIEXPORT void JNICALL Java_org_standin_engine_EngineNative_nativeSetAssetPaths(JNIEnv* env, jclass type,
                                                                                 jobjectArray directories);
// Sets the writable directory (the key-value store and saved files live there); null or "" is refused.
JNIEXPORT void JNICALL Java_org_standin_engine_EngineNative_nativeSetWritablePath(JNIEnv* env, jclass type,
                                                                                   jstring directory);
// Sets the clock seam to `epochSeconds` (seconds since 1970); negative values are refused.
JNIEXPORT void JNICALL Java_org_standin_engine_EngineNative_nativeSetClock(JNIEnv* env, jclass type,
                                                                            jlong epochSeconds);
// Seeds the C library's rand.
JNIEXPORT void JNICALL Java_org_standin_engine_EngineNative_nativeSeed(JNIEnv* env, jclass type, jint seed);
// Whether log lines are also written to standard error as they come (on by default); they are collected either way.
JNIEXPORT void JNICALL Java_org_standin_engine_EngineNative_nativeSetLogEcho(JNIEnv* env, jclass type,
                                                                              jboolean echo);
// Starts the game on a screen of width x height pixels: creates the view, calls engine_app_main and runs the
// Application it created. Refused (logged) when called twice, with a size below 1 pixel, or when the game
// defines no hook or creates no Application.
JNIEXPORT void JNICALL Java_org_standin_engine_EngineNative_nativeInit(JNIEnv* env, jclass type, jint width,
                                                                        jint height);
// One frame of `seconds` of virtual time: the clock seam always advances (also in the background); the director
// steps only while its frame loop runs. Non-finite or negative durations are refused.
JNIEXPORT void JNICALL Java_org_standin_engine_EngineNative_nativeTick(JNIEnv* env, jclass type, jdouble seconds);
// Touch input in screen pixels, origin top-left, for finger `id`; delivered at the start of the next frame.
JNIEXPORT void JNICALL Java_org_standin_engine_EngineNative_nativeTouchesBegin(JNIEnv* env, jclass type, jint id,
                                                                                jfloat x, jfloat y);
JNIEXPORT void JNICALL Java_org_standin_engine_EngineNative_nativeTouchesMove(JNIEnv* env, jclass type, jint id,
                                                                               jfloat x, jfloat y);
JNIEXPORT void JNICALL Java_org_standin_engine_EngineNative_nativeTouchesEnd(JNIEnv* env, jclass type, jint id,
                                                                              jfloat x, jfloat y);
JNIEXPORT void JNICALL Java_org_standin_engine_EngineNative_nativeTouchesCancel(JNIEnv* env, jclass type, jint id,
                                                                                 jfloat x, jfloat y);
// The back key was released; delivered at the start of the next frame.
JNIEXPORT void JNICALL Java_org_standin_engine_EngineNative_nativeKeyBack(JNIEnv* env, jclass type);
// The app went to the background: Application::applicationDidEnterBackground (ignored when already there).
JNIEXPORT void JNICALL Java_org_standin_engine_EngineNative_nativeOnPause(JNIEnv* env, jclass type);
// The app came back: Application::applicationWillEnterForeground (ignored unless in the background).
JNIEXPORT void JNICALL Java_org_standin_engine_EngineNative_nativeOnResume(JNIEnv* env, jclass type);
// The dump of the running scene, one line a node ("" without a scene); a new local string.
JNIEXPORT jstring JNICALL Java_org_standin_engine_EngineNative_nativeDump(JNIEnv* env, jclass type);
// The log lines written since the last call, each ending with '\n', and forgets them; a new local string. The
// buffer is bounded: when lines were dropped, the first line says how many.
JNIEXPORT jstring JNICALL Java_org_standin_engine_EngineNative_nativeTakeLog(JNIEnv* env, jclass type);
// True when nothing is pending: no action, timer, queued post or scene change.
JNIEXPORT jboolean JNICALL Java_org_standin_engine_EngineNative_nativeIsIdle(JNIEnv* env, jclass type);
// The view's design resolution {width, height} in points ({0, 0} before nativeInit); a new local array.
JNIEXPORT jfloatArray JNICALL Java_org_standin_engine_EngineNative_nativeDesignSize(JNIEnv* env, jclass type);
// Ends the game: deletes the Application and tears down the director. Later entries but JNI_OnLoad do nothing
// harmful (nativeInit may start again).
JNIEXPORT void JNICALL Java_org_standin_engine_EngineNative_nativeShutdown(JNIEnv* env, jclass type);

}  // extern "C"
