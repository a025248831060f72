// The one file of the game's JNI exports; JNIEXPORT gives them default visibility, everything else is hidden. They
// hold no game rule: they copy their arguments and post the work to the main-thread queue, so that the bridge,
// the notification centre and the screens are touched on the main thread only, whatever thread Java used.
#include "app/SdkCallbacks.h"

#include "app/SDKUtil.h"
#include "engine/main_queue.h"

#include <cstdint>

extern "C" {

JNIEXPORT void JNICALL Java_com_tolvane_TolvaneSdk_VideoCallBack(JNIEnv*, jclass, jint result, jint second) {
  const int r = result;
  const int s = second;
  engine::MainQueue::instance().post([r, s] { SDKUtil::getInstance()->OnGetVideoResponse(r, s); });
}

JNIEXPORT void JNICALL Java_com_tolvane_TolvaneSdk_HasCallBack(JNIEnv*, jclass, jint first, jint second) {
  const int a = first;
  const int b = second;
  engine::MainQueue::instance().post([a, b] { SDKUtil::getInstance()->OnGetHasResponse(a, b); });
}

JNIEXPORT void JNICALL Java_com_tolvane_TolvaneSdk_AdCallBack(JNIEnv*, jclass) {
  engine::MainQueue::instance().post([] { SDKUtil::getInstance()->OnAdCallback(); });
}

JNIEXPORT void JNICALL Java_com_tolvane_TolvaneSdk_BuyCallBack(JNIEnv*, jclass, jint result, jint product) {
  const int r = result;
  const int p = product;
  engine::MainQueue::instance().post([r, p] { SDKUtil::getInstance()->OnGetBuyResponse(r, p); });
}

JNIEXPORT void JNICALL Java_com_tolvane_TolvaneSdk_GetDateCallBack(JNIEnv*, jclass, jlong date) {
  const std::int64_t d = date;
  engine::MainQueue::instance().post([d] { SDKUtil::getInstance()->getDateResult(d); });
}

}  // extern "C"
