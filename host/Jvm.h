// The host's Java virtual machine: created in-process with the host's Java classes on its class path, so that
// the game library finds the Java classes it calls (the SDK class) and gets a real JNIEnv.
#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace host {

class JavaRuntime {
 public:
  JavaRuntime() = default;
  JavaRuntime(const JavaRuntime&) = delete;
  JavaRuntime& operator=(const JavaRuntime&) = delete;
  // Leaves the VM running: a JVM cannot be created twice in one process, and the process is about to end.
  ~JavaRuntime() = default;

  // Creates the VM with `classPath` (':'-separated). False with `error` when the VM cannot start.
  bool start(const std::string& classPath, std::string& error);

  JavaVM* vm() const { return vm_; }
  // The main thread's JNIEnv (null before start).
  JNIEnv* env() const { return env_; }

  // A global reference to the class `slashName` ("org/standin/engine/EngineNative"); null when it is missing
  // (the Java exception is cleared).
  jclass findClass(const char* slashName);

  // Registers with the VM the native methods that the Java class `slashName` declares, taking their code from
  // the dlopen handle `library` (by their JNI names). Returns how many were registered; `missing` lists those the
  // library lacks (calling one from Java then throws UnsatisfiedLinkError). A missing class registers nothing.
  int linkNatives(const char* slashName, void* library, std::string& missing);

  // The static method `name` with JNI `signature` of `type`; null when it has none (the exception is cleared).
  jmethodID findStaticMethod(jclass type, const char* name, const char* signature);

  // Builds a Java String[] of `items`; null on failure.
  jobjectArray newStringArray(const std::vector<std::string>& items);

  // The UTF-8 text of a Java string ("" for null), converted from UTF-16 so that characters outside the BMP
  // survive (JNI's own "modified UTF-8" would split them).
  std::string toUtf8(jstring text);
  // A new local Java string of the UTF-8 `text` (invalid bytes become U+FFFD); null on failure.
  jstring toJava(const std::string& text);

  // The text of a pending Java exception, cleared; "" when none was pending.
  std::string takeException();

 private:
  JavaVM* vm_ = nullptr;
  JNIEnv* env_ = nullptr;
};

// The class path the host runs with: $TOLVANE_HOST_CLASSPATH when set, else the one this build compiled in.
std::string hostClassPath();

}  // namespace host
