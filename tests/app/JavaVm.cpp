// The test JVM; see JavaVm.h.
#include "JavaVm.h"

#include "app/SdkCallbacks.h"
#include "TestJvm.h"
#include "engine/jni.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <string>

namespace testjvm {

namespace {

constexpr const char* kSdkClass = "com/tolvane/TolvaneSdk";

void bindNatives(JNIEnv* jni) {
  jclass sdk = jni->FindClass(kSdkClass);
  if (sdk == nullptr) {
    jni->ExceptionClear();
    return;
  }
  // The bare class declares no natives; probing one tells the two apart.
  jmethodID probe = jni->GetStaticMethodID(sdk, "VideoCallBack", "(II)V");
  if (probe == nullptr) {
    jni->ExceptionClear();
  } else {
    const JNINativeMethod natives[] = {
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
    if (jni->RegisterNatives(sdk, natives, static_cast<jint>(sizeof natives / sizeof natives[0])) != JNI_OK) {
      jni->ExceptionClear();
      ADD_FAILURE() << "RegisterNatives failed";
    }
  }
  jni->DeleteLocalRef(sdk);
}

JNIEnv* create() {
  JNIEnv* jni = testsupport::createTestJvm(TOLVANE_TEST_CLASSPATH, {"-Xrs"});
  if (jni) bindNatives(jni);
  return jni;
}

}  // namespace

JNIEnv* env() {
  static JNIEnv* jni = create();
  EXPECT_NE(jni, nullptr) << "no JVM";
  return jni;
}

void callVoid(const char* method, const char* signature, ...) {
  JNIEnv* jni = env();
  if (jni == nullptr) return;
  jclass sdk = jni->FindClass(kSdkClass);
  ASSERT_NE(sdk, nullptr);
  jmethodID id = jni->GetStaticMethodID(sdk, method, signature);
  ASSERT_NE(id, nullptr) << method;
  va_list arguments;
  va_start(arguments, signature);
  jni->CallStaticVoidMethodV(sdk, id, arguments);
  va_end(arguments);
  EXPECT_FALSE(jni->ExceptionCheck()) << method;
  jni->ExceptionClear();
  jni->DeleteLocalRef(sdk);
}

std::string takeCalls() {
  JNIEnv* jni = env();
  if (jni == nullptr) return "";
  jclass sdk = jni->FindClass(kSdkClass);
  if (sdk == nullptr) {
    jni->ExceptionClear();
    return "";
  }
  jmethodID id = jni->GetStaticMethodID(sdk, "takeCalls", "()Ljava/lang/String;");
  if (id == nullptr) {
    jni->ExceptionClear();
    jni->DeleteLocalRef(sdk);
    return "";
  }
  auto text = static_cast<jstring>(jni->CallStaticObjectMethod(sdk, id));
  std::string calls = engine::jni::toStdString(jni, text);
  jni->DeleteLocalRef(text);
  jni->DeleteLocalRef(sdk);
  return calls;
}

int times(const std::string& calls, const std::string& call) {
  const std::string all = "\n" + calls + "\n";
  int found = 0;
  for (size_t at = all.find("\n" + call + "\n"); at != std::string::npos; at = all.find("\n" + call + "\n", at + 1)) {
    ++found;
  }
  return found;
}

void answerVideo(int result) { callVoid("fireVideo", "(ZII)V", JNI_FALSE, result, 0); }

void answerBuy(int result, int product) { callVoid("fireBuy", "(ZII)V", JNI_FALSE, result, product); }

}  // namespace testjvm
