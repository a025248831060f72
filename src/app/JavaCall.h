// One way to call a static method of one of the app's Java classes over JNI, for the SDK bridge and the social
// plug-in alike. Each call looks its class and method up again (nothing is cached, so a class loaded late or
// replaced is still found), converts its arguments in argument order, calls, clears any exception the Java side
// threw and releases every local reference it made, so a long session leaks no JNI references. A class or method
// the Java side lacks is skipped: a void call does nothing and a query answers the caller's default. Main thread
// only.
#pragma once

#include <jni.h>

#include <vector>

#include "engine/jni.h"

namespace javacall {

// A text argument that crosses as a null Java string when it is null (a plain const char* crosses as "" then).
struct NullableText {
  const char* text;
};
inline NullableText nullable(const char* text) { return NullableText{text}; }

// Turns native arguments into JNI values and owns the Java strings made for them until the call is over.
class JavaArgs {
 public:
  explicit JavaArgs(JNIEnv* env) : env_(env) {}
  ~JavaArgs();
  JavaArgs(const JavaArgs&) = delete;
  JavaArgs& operator=(const JavaArgs&) = delete;

  jvalue value(int number);
  // A new Java string of the UTF-8 `text`; "" for null.
  jvalue value(const char* text);
  // A new Java string of the UTF-8 text, or a null string for null.
  jvalue value(NullableText text);

 private:
  JNIEnv* env_;
  std::vector<jstring> strings_;
};

// A static method of the class `className` ("com/x/Y"), looked up at construction; it releases its class
// reference when done.
class JavaMethod {
 public:
  JavaMethod(const char* className, const char* name, const char* signature);
  ~JavaMethod();
  JavaMethod(const JavaMethod&) = delete;
  JavaMethod& operator=(const JavaMethod&) = delete;

  bool found() const { return found_; }
  JNIEnv* env() const { return info_.env; }
  jclass type() const { return info_.classId; }
  jmethodID id() const { return info_.methodId; }

 private:
  engine::jni::StaticMethodInfo info_;
  bool found_ = false;
};

// Calls the static void method `name` with JNI `signature` of `className`; nothing when it is missing.
template <typename... Args>
void callVoid(const char* className, const char* name, const char* signature, Args... args) {
  JavaMethod method(className, name, signature);
  if (!method.found()) return;
  JavaArgs converted(method.env());
  // A braced list is evaluated left to right, so the strings are made in argument order.
  const std::vector<jvalue> values = {converted.value(args)...};
  method.env()->CallStaticVoidMethodA(method.type(), method.id(), values.empty() ? nullptr : values.data());
  engine::jni::clearException(method.env());
}

// Calls the static boolean method `name` of `className`; `fallback` when it is missing or throws.
template <typename... Args>
bool callBool(const char* className, bool fallback, const char* name, const char* signature, Args... args) {
  JavaMethod method(className, name, signature);
  if (!method.found()) return fallback;
  JavaArgs converted(method.env());
  const std::vector<jvalue> values = {converted.value(args)...};
  const jboolean answer =
      method.env()->CallStaticBooleanMethodA(method.type(), method.id(), values.empty() ? nullptr : values.data());
  if (engine::jni::clearException(method.env())) return fallback;
  return answer == JNI_TRUE;
}

}  // namespace javacall
