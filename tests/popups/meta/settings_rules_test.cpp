// The settings popup's rules in a table: the switches' pictures, on and off.
#include <gtest/gtest.h>

#include "popups/meta/SettingsRules.h"

namespace {

using settingsrules::Switch;

TEST(SettingsRules, EachSwitchHasAPictureOnAndOff) {
  struct Case {
    Switch which;
    bool on;
    const char* picture;
  };
  const Case cases[] = {
      {Switch::Music, true, "game/yingyue1.png"},
      {Switch::Music, false, "game/yingyue2.png"},
      {Switch::Sound, true, "game/yinxiao1.png"},
      {Switch::Sound, false, "game/yinxiao2.png"},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(settingsrules::switchPicture(c.which, c.on), c.picture) << c.picture;
  }
}

}  // namespace
