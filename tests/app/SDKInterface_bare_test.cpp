// The calls into Java against an SDK class that has none of the methods: each is skipped, the queries answer
// their defaults and no Java exception is left pending.
#include "JavaVm.h"
#include "app/SDKInterface.h"

#include <gtest/gtest.h>

namespace {

TEST(SDKInterfaceBare, MissingMethodsAreSkippedWithTheirDefaults) {
  JNIEnv* jni = testjvm::env();
  ASSERT_NE(jni, nullptr);
  SDKInterface::showInters(3);
  SDKInterface::loadInters(2);
  SDKInterface::showBanner(0);
  SDKInterface::hideBanner(0);
  SDKInterface::showNative(5);
  SDKInterface::hideNative(5);
  SDKInterface::showVideo(1);
  SDKInterface::buyGoods(7);
  SDKInterface::startLevel(1);
  SDKInterface::finishLevel(1);
  SDKInterface::failLevel(1);
  SDKInterface::umUserEvent("bonus", "x");
  SDKInterface::dataPoint("old-Daily_Tap", 1, 1);
  SDKInterface::dataPointVideo("video_watch", "map");
  SDKInterface::firebaselogEvent("level_up", "1", "1", "");
  SDKInterface::firebaseSaveDate(1, 0, "", "");
  SDKInterface::firebaseGetDate();
  SDKInterface::getDate();
  EXPECT_TRUE(SDKInterface::hasVideo(1));
  EXPECT_FALSE(SDKInterface::isUpDate());
  EXPECT_FALSE(jni->ExceptionCheck());
}

}  // namespace
