// The calls into Java, against the recording SDK class in a real JVM: names, signatures and argument order.
#include "JavaVm.h"
#include "app/SDKInterface.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Checks that each SDKInterface call arrives at the Java class under the right method name with
// its arguments in order, and that the two queries return Java's answer. The Java class keeps one
// record of calls for the whole program, and takeCalls returns and empties it. It is therefore
// emptied before the table starts and read after every row.
TEST(SDKInterface, EveryCallReachesJavaWithItsArguments) {
  ASSERT_NE(testjvm::env(), nullptr);
  testjvm::takeCalls();
  struct Case {
    std::function<void()> call;
    const char* recorded;
  };
  // Some Java names differ from the C++ ones, such as UMStartLevel for startLevel. A null text
  // must arrive as an empty string. The row with escaped bytes holds a two-byte and a four-byte
  // UTF-8 character; JNI's own modified UTF-8 has no four-byte form, so such text needs
  // converting.
  const Case cases[] = {
      {[] { SDKInterface::showInters(3); }, "showInters(3)"},
      {[] { SDKInterface::loadInters(2); }, "loadInters(2)"},
      {[] { SDKInterface::showBanner(0); }, "showBanner(0)"},
      {[] { SDKInterface::hideBanner(2); }, "hideBanner(2)"},
      {[] { SDKInterface::showNative(5); }, "showNative(5)"},
      {[] { SDKInterface::hideNative(6); }, "hideNative(6)"},
      {[] { SDKInterface::showVideo(17); }, "showVideo(17)"},
      {[] { SDKInterface::buyGoods(19); }, "buyGoods(19)"},
      {[] { SDKInterface::startLevel(12); }, "UMStartLevel(12)"},
      {[] { SDKInterface::finishLevel(13); }, "UMFinishLevel(13)"},
      {[] { SDKInterface::failLevel(14); }, "UMFailLevel(14)"},
      {[] { SDKInterface::umUserEvent("bonus", "back_to_game"); }, "UMUserAgent(bonus,back_to_game)"},
      {[] { SDKInterface::umUserEvent(nullptr, "x"); }, "UMUserAgent(,x)"},
      {[] { SDKInterface::dataPoint("new-Spin_Tap", 1, 7); }, "dataPoint(new-Spin_Tap,1,7)"},
      {[] { SDKInterface::dataPointVideo("video_watch", "life"); }, "dataPointVideo(video_watch,life)"},
      {[] { SDKInterface::firebaselogEvent("spend_virtual_currency", "item_step", "coin", "350"); },
       "FirebaselogEvent(spend_virtual_currency,item_step,coin,350)"},
      {[] { SDKInterface::firebaseSaveDate(4, 1200, "outprop1:1", "323"); }, "firebaseSaveDate(4,1200,outprop1:1,323)"},
      {[] { SDKInterface::firebaseSaveDate(2, 0, "", "\xC3\xA9\xF0\x9F\x8D\xAC"); },
       "firebaseSaveDate(2,0,,\xC3\xA9\xF0\x9F\x8D\xAC)"},
      {[] { SDKInterface::firebaseGetDate(); }, "firebaseGetDate()"},
      {[] { SDKInterface::getDate(); }, "getDate()"},
  };
  for (const Case& c : cases) {
    c.call();
    EXPECT_EQ(testjvm::takeCalls(), c.recorded);
  }
}

// Without the Java methods hasVideo answers true and isUpDate false, so the opposite answers here
// can only come from Java.
TEST(SDKInterface, QueriesAnswerWhatJavaSays) {
  ASSERT_NE(testjvm::env(), nullptr);
  testjvm::callVoid("setVideoReady", "(Z)V", JNI_FALSE);
  EXPECT_FALSE(SDKInterface::hasVideo(1));
  testjvm::callVoid("setVideoReady", "(Z)V", JNI_TRUE);
  EXPECT_TRUE(SDKInterface::hasVideo(1));
  testjvm::callVoid("setUpdateAvailable", "(Z)V", JNI_TRUE);
  EXPECT_TRUE(SDKInterface::isUpDate());
  testjvm::callVoid("setUpdateAvailable", "(Z)V", JNI_FALSE);
  EXPECT_FALSE(SDKInterface::isUpDate());
  // The setters leave no line in the record; only the four queries do, in call order.
  EXPECT_EQ(testjvm::takeCalls(), "hasVideo(1)\nhasVideo(1)\nisUpDate()\nisUpDate()");
}

}  // namespace
