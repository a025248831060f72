// Calls into the Java SDK class. Each call looks its method up again (nothing is cached, so a class loaded late
// or replaced is still found), converts string arguments in argument order, calls, clears any exception the Java
// side threw and releases every local reference it made, so a long session leaks no JNI references.
#include "app/SDKInterface.h"

#include "engine/jni.h"

#include <initializer_list>
#include <vector>

const char* const SDKJavaClassName = "com/tolvane/TolvaneSdk";

namespace {

// Turns native arguments into JNI values and owns the Java strings made for them until the call is over.
class JavaArgs {
 public:
  explicit JavaArgs(JNIEnv* env) : env_(env) {}
  ~JavaArgs() {
    for (jstring text : strings_) engine::jni::deleteLocalRef(env_, text);
  }
  JavaArgs(const JavaArgs&) = delete;
  JavaArgs& operator=(const JavaArgs&) = delete;

  jvalue value(int number) {
    jvalue v{};
    v.i = number;
    return v;
  }
  jvalue value(const char* text) {
    jvalue v{};
    v.l = engine::jni::toJString(env_, text != nullptr ? text : "");
    strings_.push_back(static_cast<jstring>(v.l));
    return v;
  }

 private:
  JNIEnv* env_;
  std::vector<jstring> strings_;
};

// A looked-up static method that releases its class reference when done.
class JavaMethod {
 public:
  JavaMethod(const char* name, const char* signature) {
    found_ = engine::jni::getStaticMethodInfo(info_, SDKJavaClassName, name, signature);
  }
  ~JavaMethod() {
    if (found_) engine::jni::deleteLocalRef(info_.env, info_.classId);
  }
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

template <typename... Args>
void callVoid(const char* name, const char* signature, Args... args) {
  JavaMethod method(name, signature);
  if (!method.found()) return;
  JavaArgs converted(method.env());
  // A braced list is evaluated left to right, so the strings are made in argument order.
  const std::vector<jvalue> values = {converted.value(args)...};
  method.env()->CallStaticVoidMethodA(method.type(), method.id(), values.empty() ? nullptr : values.data());
  engine::jni::clearException(method.env());
}

template <typename... Args>
bool callBool(bool fallback, const char* name, const char* signature, Args... args) {
  JavaMethod method(name, signature);
  if (!method.found()) return fallback;
  JavaArgs converted(method.env());
  const std::vector<jvalue> values = {converted.value(args)...};
  const jboolean answer =
      method.env()->CallStaticBooleanMethodA(method.type(), method.id(), values.empty() ? nullptr : values.data());
  if (engine::jni::clearException(method.env())) return fallback;
  return answer == JNI_TRUE;
}

constexpr const char* kIntToVoid = "(I)V";
constexpr const char* kTwoStrings = "(Ljava/lang/String;Ljava/lang/String;)V";

}  // namespace

void SDKInterface::showInters(int type) { callVoid("showInters", kIntToVoid, type); }
void SDKInterface::loadInters(int type) { callVoid("loadInters", kIntToVoid, type); }
void SDKInterface::showBanner(int type) { callVoid("showBanner", kIntToVoid, type); }
void SDKInterface::hideBanner(int type) { callVoid("hideBanner", kIntToVoid, type); }
void SDKInterface::showNative(int type) { callVoid("showNative", kIntToVoid, type); }
void SDKInterface::hideNative(int type) { callVoid("hideNative", kIntToVoid, type); }
bool SDKInterface::hasVideo(int which) { return callBool(true, "hasVideo", "(I)Z", which); }
void SDKInterface::showVideo(int type) { callVoid("showVideo", kIntToVoid, type); }
void SDKInterface::buyGoods(int product) { callVoid("buyGoods", kIntToVoid, product); }
void SDKInterface::startLevel(int level) { callVoid("UMStartLevel", kIntToVoid, level); }
void SDKInterface::finishLevel(int level) { callVoid("UMFinishLevel", kIntToVoid, level); }
void SDKInterface::failLevel(int level) { callVoid("UMFailLevel", kIntToVoid, level); }

void SDKInterface::umUserEvent(const char* event, const char* value) {
  callVoid("UMUserAgent", kTwoStrings, event, value);
}

void SDKInterface::dataPoint(const char* name, int days, int level) {
  callVoid("dataPoint", "(Ljava/lang/String;II)V", name, days, level);
}

void SDKInterface::dataPointVideo(const char* name, const char* place) {
  callVoid("dataPointVideo", kTwoStrings, name, place);
}

void SDKInterface::firebaselogEvent(const char* event, const char* p1, const char* p2, const char* p3) {
  callVoid("FirebaselogEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
           event, p1, p2, p3);
}

void SDKInterface::firebaseSaveDate(int level, int coins, const char* boosters, const char* stars) {
  callVoid("firebaseSaveDate", "(IILjava/lang/String;Ljava/lang/String;)V", level, coins, boosters, stars);
}

void SDKInterface::firebaseGetDate() { callVoid("firebaseGetDate", "()V"); }
void SDKInterface::getDate() { callVoid("getDate", "()V"); }
bool SDKInterface::isUpDate() { return callBool(false, "isUpDate", "()Z"); }
