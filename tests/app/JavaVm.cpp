// The test JVM; see JavaVm.h.
#include "JavaVm.h"

#include "TestJvm.h"
#include "app/SdkCallbacks.h"
#include "engine/jni.h"
#include "social/FacebookCallback.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstddef>
#include <string>

namespace testjvm {

namespace {

// Starts one JVM for the test process on first use and binds the game's native callbacks to the
// Java test classes. Traffic then runs both ways: callVoid and callPlugin run static Java methods,
// through which a test can play the SDK's or the plug-in's part, while takeCalls and
// takePluginCalls fetch the text in which the Java side recorded the game's calls. Pending Java
// exceptions are cleared on the failure paths, because most JNI functions must not be called while
// one is pending.
constexpr const char* kSdkClass = "com/tolvane/TolvaneSdk";

constexpr const char* kPluginClass = "org/Plugin/Facebook/FacebookPlugin";

// Registers `natives` on `className` when the class declares the first of them; the bare classes declare none,
// and a class missing from the class path is skipped.
template <std::size_t N>
void bindNativesOf(JNIEnv* jni, const char* className, const JNINativeMethod (&natives)[N]) {
  jclass type = jni->FindClass(className);
  if (type == nullptr) {
    jni->ExceptionClear();
    return;
  }
  // The first native stands for the whole table: RegisterNatives fails on a method the class does
  // not declare, so a class without it is left alone rather than reported.
  jmethodID probe = jni->GetStaticMethodID(type, natives[0].name, natives[0].signature);
  if (probe == nullptr) {
    jni->ExceptionClear();
  } else if (jni->RegisterNatives(type, natives, static_cast<jint>(N)) != JNI_OK) {
    jni->ExceptionClear();
    ADD_FAILURE() << "RegisterNatives failed for " << className;
  }
  jni->DeleteLocalRef(type);
}

void bindNatives(JNIEnv* jni) {
  // The casts to void* hide the functions' types from the compiler, so each signature must match
  // its export by hand: (II)V is two ints, (J)V one long. The const_casts are there because the
  // JNI struct has plain char* fields.
  const JNINativeMethod sdk[] = {
      {const_cast<char*>("VideoCallBack"), const_cast<char*>("(II)V"),
       reinterpret_cast<void*>(&Java_com_tolvane_TolvaneSdk_VideoCallBack)},
      {const_cast<char*>("HasCallBack"), const_cast<char*>("(II)V"),
       reinterpret_cast<void*>(&Java_com_tolvane_TolvaneSdk_HasCallBack)},
      {const_cast<char*>("AdCallBack"), const_cast<char*>("()V"),
       reinterpret_cast<void*>(&Java_com_tolvane_TolvaneSdk_AdCallBack)},
      {const_cast<char*>("BuyCallBack"), const_cast<char*>("(II)V"),
       reinterpret_cast<void*>(&Java_com_tolvane_TolvaneSdk_BuyCallBack)},
      {const_cast<char*>("GetDateCallBack"), const_cast<char*>("(J)V"),
       reinterpret_cast<void*>(&Java_com_tolvane_TolvaneSdk_GetDateCallBack)},
  };
  bindNativesOf(jni, kSdkClass, sdk);
  const JNINativeMethod plugin[] = {
      {const_cast<char*>("nativeCallback"), const_cast<char*>("(ILjava/lang/String;)V"),
       reinterpret_cast<void*>(&Java_org_Plugin_Facebook_FacebookPlugin_nativeCallback)},
  };
  bindNativesOf(jni, kPluginClass, plugin);
}

JNIEnv* create() {
  // With -Xrs the JVM uses fewer operating system signals and leaves those such as SIGINT and
  // SIGTERM to the test program.
  JNIEnv* jni = testsupport::createTestJvm(TOLVANE_TEST_CLASSPATH, {"-Xrs"});
  if (jni) bindNatives(jni);
  return jni;
}

}  // namespace

JNIEnv* env() {
  // Creation is tried once. A failure is kept as null and fails each test that asks again, while
  // the helpers below return early on it.
  static JNIEnv* jni = create();
  EXPECT_NE(jni, nullptr) << "no JVM";
  return jni;
}

namespace {

void callStaticVoid(const char* className, const char* method, const char* signature, va_list arguments) {
  JNIEnv* jni = env();
  if (jni == nullptr) return;
  jclass type = jni->FindClass(className);
  if (type == nullptr) jni->ExceptionClear();  // no exception is left pending for the next test's calls
  ASSERT_NE(type, nullptr) << className;
  jmethodID id = jni->GetStaticMethodID(type, method, signature);
  // The clean-up comes before the assertion because ASSERT_NE returns from this function at once.
  // It leaves only this helper, so the calling test goes on.
  if (id == nullptr) {
    jni->ExceptionClear();
    jni->DeleteLocalRef(type);
  }
  ASSERT_NE(id, nullptr) << method;
  jni->CallStaticVoidMethodV(type, id, arguments);
  EXPECT_FALSE(jni->ExceptionCheck()) << method;
  jni->ExceptionClear();
  jni->DeleteLocalRef(type);
}

std::string takeCallsOf(const char* className) {
  JNIEnv* jni = env();
  if (jni == nullptr) return "";
  jclass type = jni->FindClass(className);
  // A missing class, like a missing takeCalls, reads as an empty record and raises no failure.
  if (type == nullptr) {
    jni->ExceptionClear();
    return "";
  }
  jmethodID id = jni->GetStaticMethodID(type, "takeCalls", "()Ljava/lang/String;");
  if (id == nullptr) {
    jni->ExceptionClear();
    jni->DeleteLocalRef(type);
    return "";
  }
  auto text = static_cast<jstring>(jni->CallStaticObjectMethod(type, id));
  std::string calls = engine::jni::toStdString(jni, text);
  jni->DeleteLocalRef(text);
  jni->DeleteLocalRef(type);
  return calls;
}

}  // namespace

void callVoid(const char* method, const char* signature, ...) {
  va_list arguments;
  va_start(arguments, signature);
  callStaticVoid(kSdkClass, method, signature, arguments);
  va_end(arguments);
}

void callPlugin(const char* method, const char* signature, ...) {
  va_list arguments;
  va_start(arguments, signature);
  callStaticVoid(kPluginClass, method, signature, arguments);
  va_end(arguments);
}

std::string takeCalls() { return takeCallsOf(kSdkClass); }

std::string takePluginCalls() { return takeCallsOf(kPluginClass); }

int times(const std::string& calls, const std::string& call) {
  // The added newlines make only whole lines match, so a call that is merely part of a longer line
  // is not counted.
  const std::string all = "\n" + calls + "\n";
  int found = 0;
  // The search moves on by one character, not by the match's length, because the newline that ends
  // one match also begins the next. For "a\na" and "a" the text is "\na\na\n", with matches at 0
  // and 2.
  for (size_t at = all.find("\n" + call + "\n"); at != std::string::npos; at = all.find("\n" + call + "\n", at + 1)) {
    ++found;
  }
  return found;
}

// JNI_FALSE fills the Z parameter; in a variadic call it travels as an int, which is how the JVM
// reads a boolean from a va_list.
void answerVideo(int result) { callVoid("fireVideo", "(ZII)V", JNI_FALSE, result, 0); }

void answerBuy(int result, int product) { callVoid("fireBuy", "(ZII)V", JNI_FALSE, result, product); }

}  // namespace testjvm
