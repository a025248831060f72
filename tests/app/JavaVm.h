// One real JVM per test program, with the recording SDK class of this folder (and, for the social tests, the
// recording Facebook plug-in class of tests/social/java) on its class path. The VM is made on first use and handed
// to the engine's JNI support; each class's native methods are bound to the game's callbacks when it declares them.
#pragma once

#include <jni.h>

#include <string>

namespace testjvm {

// The main thread's JNIEnv; the test fails (null) when no VM could be made.
JNIEnv* env();

// Calls a static void method of "com/tolvane/TolvaneSdk" with a JNI signature and arguments.
void callVoid(const char* method, const char* signature, ...);

// Calls a static void method of "org/Plugin/Facebook/FacebookPlugin" with a JNI signature and arguments.
void callPlugin(const char* method, const char* signature, ...);

// The calls the SDK class recorded since the last take, one a line.
std::string takeCalls();
// The calls the Facebook plug-in class recorded since the last take, one a line ("" without the class).
std::string takePluginCalls();
// How often `calls` (of takeCalls) holds `call` as a whole line.
int times(const std::string& calls, const std::string& call);

// The Java side answers the latest rewarded video (`result` 1: watched) or the purchase of `product` (`result` 1:
// bought), from the main thread; the game takes the answer on its next frame.
void answerVideo(int result);
void answerBuy(int result, int product);

}  // namespace testjvm
