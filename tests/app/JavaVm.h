// One real JVM per test program, with the recording SDK class of this folder on its class path. The VM is made
// on first use and handed to the engine's JNI support; the SDK class's native methods are bound to the game's
// callbacks when the class declares them.
#pragma once

#include <jni.h>

#include <string>

namespace testjvm {

// The main thread's JNIEnv; the test fails (null) when no VM could be made.
JNIEnv* env();

// Calls a static void method of "com/tolvane/TolvaneSdk" with a JNI signature and arguments.
void callVoid(const char* method, const char* signature, ...);

// The calls the SDK class recorded since the last take, one a line.
std::string takeCalls();

}  // namespace testjvm
