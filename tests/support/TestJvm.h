// A real JVM for tests that cross the JNI wall: one per test program (a process can create only one), made from
// the machine's JDK with the given class path and handed to the engine's JNI support.
#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace testsupport {

// Creates the JVM with `classPath` and extra JVM options (e.g. "-Xcheck:jni"); returns the main thread's JNIEnv,
// or null when the VM could not be made. Call once per program.
JNIEnv* createTestJvm(const std::string& classPath, const std::vector<std::string>& options = {});

}  // namespace testsupport
