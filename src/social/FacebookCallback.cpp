// The plug-in's one JNI export. Unlike the SDK's answers it is not posted to the main-thread queue: the plug-in
// reports on the engine's main thread, and the observers are told at once, with a text that lives only for the
// call (each copies what it keeps).
#include "social/FacebookCallback.h"

#include <string>

#include "engine/jni.h"
#include "social/FacebookMgr.h"

extern "C" {

JNIEXPORT void JNICALL Java_org_Plugin_Facebook_FacebookPlugin_nativeCallback(JNIEnv* env, jclass, jint nEvent,
                                                                            jstring nParam) {
  if (nParam == nullptr || env == nullptr) {
    FacebookMgr::GetInstance()->OnGetResponse(nEvent, nullptr);
    return;
  }
  const std::string text = engine::jni::toStdString(env, nParam);
  FacebookMgr::GetInstance()->OnGetResponse(nEvent, text.c_str());
}

}  // extern "C"
