// The JNI call helpers; see JavaCall.h.
#include "app/JavaCall.h"

namespace javacall {

// Supports one JNI call at a time: JavaMethod looks up the class and method, JavaArgs converts the
// arguments, and the destructors release the local references.
JavaArgs::~JavaArgs() {
  for (jstring text : strings_) engine::jni::deleteLocalRef(env_, text);
}

jvalue JavaArgs::value(int number) {
  jvalue v{};
  v.i = number;
  return v;
}

jvalue JavaArgs::value(const char* text) { return value(NullableText{text != nullptr ? text : ""}); }

jvalue JavaArgs::value(NullableText text) {
  jvalue v{};
  // The value-initialised v already holds a null reference, and no string is recorded for release.
  if (text.text == nullptr) return v;
  v.l = engine::jni::toJString(env_, text.text);
  strings_.push_back(static_cast<jstring>(v.l));
  return v;
}

JavaMethod::JavaMethod(const char* className, const char* name, const char* signature) {
  found_ = engine::jni::getStaticMethodInfo(info_, className, name, signature);
}

JavaMethod::~JavaMethod() {
  if (found_) engine::jni::deleteLocalRef(info_.env, info_.classId);
}

}  // namespace javacall
