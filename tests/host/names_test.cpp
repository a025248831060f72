// JNI symbol names and the design-to-screen mapping of the host.
#include <gtest/gtest.h>

#include "JniNames.h"
#include "ScreenMap.h"

namespace host {
namespace {

TEST(HostJniNames, ShortNamesAreMangled) {
  struct Case {
    const char* className;
    const char* method;
    const char* symbol;
  };
  const Case cases[] = {
      {"com/tolvane/TolvaneSdk", "VideoCallBack", "Java_com_tolvane_TolvaneSdk_VideoCallBack"},
      {"org/Plugin/Facebook/FacebookPlugin", "nativeCallback",
       "Java_org_Plugin_Facebook_FacebookPlugin_nativeCallback"},
      {"a/b_c/D", "do_it", "Java_a_b_1c_D_do_1it"},
      {"a/Outer$Inner", "m", "Java_a_Outer_00024Inner_m"},
      {"a/B", "", ""},
      {"", "m", ""},
      {"a/B", "caf\xc3\xa9", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(jniShortName(c.className, c.method), c.symbol) << c.method;
}

TEST(HostScreenMap, DesignPointsBecomeTopLeftPixels) {
  struct Case {
    double x, y, designW, designH;
    int frameW, frameH;
    float px, py;
  };
  const Case cases[] = {
      {0, 0, 720, 1280, 720, 1280, 0, 1280},       // bottom-left corner
      {360, 640, 720, 1280, 720, 1280, 360, 640},  // centre
      {720, 1280, 720, 1280, 720, 1280, 720, 0},   // top-right corner
      // A 1080x1920 phone: 1.5 pixels a point.
      {100, 200, 720, 1280, 1080, 1920, 150, 1620},
      // A wide 1280x1280 screen under the fixed-height policy shows 1280 points across.
      {1000, 1280, 1280, 1280, 1280, 1280, 1000, 0},
      // No view yet: the top-left corner.
      {100, 100, 0, 0, 720, 1280, 0, 0},
  };
  for (const Case& c : cases) {
    const ScreenPoint p = designToScreen(c.x, c.y, c.designW, c.designH, c.frameW, c.frameH);
    EXPECT_FLOAT_EQ(p.x, c.px) << c.x << "," << c.y;
    EXPECT_FLOAT_EQ(p.y, c.py) << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace host
