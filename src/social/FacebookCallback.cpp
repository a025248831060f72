// The plug-in's one JNI export. Unlike the SDK's answers it is not posted to the main-thread queue: the plug-in
// reports on the engine's main thread, and the observers are told at once, with a text that lives only for the
// call (each copies what it keeps).
#include "social/FacebookCallback.h"

#include <string>

#include "engine/jni.h"
#include "engine/log.h"
#include "social/FacebookMgr.h"

extern "C" {

JNIEXPORT void JNICALL Java_org_Plugin_Facebook_FacebookPlugin_nativeCallback(JNIEnv* env, jclass, jint nEvent,
                                                                            jstring nParam) {
  if (nParam == nullptr || env == nullptr) {
    FacebookMgr::GetInstance()->OnGetResponse(nEvent, nullptr);
    return;
  }
  const std::string text = engine::jni::toStdString(env, nParam);
  // The observers read the text up to its first NUL: a text holding one would reach them cut short (a cloud copy
  // of which only a valid head is read), so it reaches them as none.
  if (text.find('\0') != std::string::npos) {
    engine::log("FacebookMgr: the text of event %d holds a NUL; passed on as none", static_cast<int>(nEvent));
    FacebookMgr::GetInstance()->OnGetResponse(nEvent, nullptr);
    return;
  }
  FacebookMgr::GetInstance()->OnGetResponse(nEvent, text.c_str());
}

}  // extern "C"
