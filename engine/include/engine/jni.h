// Support for reaching Java over JNI: the process's one JavaVM, the current thread's JNIEnv, static method lookup
// that turns a missing class or method into a plain "not there" (so optional Java features are simply skipped),
// string conversion both ways and exception clean-up after a call.
//
// Strings cross as real Unicode: C++ strings are UTF-8, Java strings UTF-16. Conversion goes through UTF-16
// (NewString / GetStringChars), not JNI's "modified UTF-8", which would mangle characters outside the BMP (emoji
// in a player's name) and a NUL inside a string.
#pragma once

#include <jni.h>

#include <string>

namespace engine::jni {

// Keeps the process's VM (from JNI_OnLoad or from a program that created it); null forgets it.
void setJavaVM(JavaVM* vm);
// The VM kept by setJavaVM, or null.
JavaVM* javaVM();

// The JNIEnv of the calling thread, attaching the thread to the VM when needed (it is detached again when the
// thread ends); null without a VM or when attaching fails.
JNIEnv* env();

// A looked-up static method: the class is a local reference the caller releases with deleteLocalRef.
struct StaticMethodInfo {
  JNIEnv* env = nullptr;
  jclass classId = nullptr;
  jmethodID methodId = nullptr;
};

// Finds the static method `method` with JNI `signature` of the class `className` ("com/x/Y") for the calling
// thread. When there is no VM, or the class or method is missing: false, a log line, no pending Java exception and
// `info` cleared.
bool getStaticMethodInfo(StaticMethodInfo& info, const char* className, const char* method, const char* signature);

// The UTF-8 text of a Java string ("" for null).
std::string toStdString(JNIEnv* env, jstring text);
// A new local Java string holding the UTF-8 `text` (bytes that are not valid UTF-8 become U+FFFD); null on failure.
jstring toJString(JNIEnv* env, const std::string& text);

// Clears a pending Java exception (after a call into Java that may throw). True when one was pending; it is logged
// with its description.
bool clearException(JNIEnv* env);

// Releases a local reference (null env or object is ignored).
void deleteLocalRef(JNIEnv* env, jobject object);

// UTF-8 <-> UTF-16 conversion used by the string functions (kept public for tests of the edge cases).
std::u16string utf8ToUtf16(const std::string& text);
std::string utf16ToUtf8(const std::u16string& text);

}  // namespace engine::jni
