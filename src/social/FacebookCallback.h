// The native method of the Java plug-in class "org/Plugin/Facebook/FacebookPlugin": its reports (login results,
// logouts, the cloud copy) reach the social manager. The plug-in calls it on the engine's main thread.
#pragma once

#include <jni.h>

extern "C" {

// A report of the plug-in: event `nEvent` with the text `nParam` (null stays null), handed to
// FacebookMgr::OnGetResponse; the UTF-8 copy of the text lives until that call returns.
JNIEXPORT void JNICALL Java_org_Plugin_Facebook_FacebookPlugin_nativeCallback(JNIEnv* env, jclass type, jint nEvent,
                                                                            jstring nParam);

}  // extern "C"
