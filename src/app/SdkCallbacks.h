// The native methods of the Java SDK class "com/tolvane/TolvaneSdk": its answers to videos, purchases, ads and
// the network date. Java may call them on any thread; each one checks nothing more than it must, then hands its
// arguments to the main-thread queue, where the bridge (SDKUtil) acts on them at the start of the next frame.
#pragma once

#include <jni.h>

extern "C" {

// A video ended: `result` 1 = watched to the end; `second` is not used.
JNIEXPORT void JNICALL Java_com_tolvane_TolvaneSdk_VideoCallBack(JNIEnv* env, jclass type, jint result, jint second);
// The "has" answer: logged only.
JNIEXPORT void JNICALL Java_com_tolvane_TolvaneSdk_HasCallBack(JNIEnv* env, jclass type, jint first, jint second);
// An ad took control: the next return from the background reports nothing.
JNIEXPORT void JNICALL Java_com_tolvane_TolvaneSdk_AdCallBack(JNIEnv* env, jclass type);
// A purchase ended: `result` 1 = bought; `product` the product index (note: result first).
JNIEXPORT void JNICALL Java_com_tolvane_TolvaneSdk_BuyCallBack(JNIEnv* env, jclass type, jint result, jint product);
// The network date as a 64-bit number whose low 32 bits are a day stamp.
JNIEXPORT void JNICALL Java_com_tolvane_TolvaneSdk_GetDateCallBack(JNIEnv* env, jclass type, jlong date);

}  // extern "C"
