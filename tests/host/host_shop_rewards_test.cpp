// The shop and the rewards of the map played by the built host on the real game library: the committed script
// with its state lines checked step by step, and runs quit in the middle of a reward's display, whose grants a
// later launch of the same save finds exactly once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "HostRunner.h"

namespace {

constexpr const char* kScript = HOST_SCRIPTS "/shop_rewards.txt";

// The dump's line of the first node named `name`, empty when none.
std::string dumpLine(const std::string& out, const std::string& name) {
  std::istringstream lines(out);
  const std::string needle = "name=\"" + name + "\"";
  for (std::string line; std::getline(lines, line);) {
    if (line.find(needle) != std::string::npos) return line;
  }
  return "";
}

class HostShopRewards : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(dir_.empty()); }

  // Runs the host quietly on the real game library and the fixture's save folder with `args`
  // (tests/host/HostRunner.h).
  hostrunner::Output host(const std::vector<std::string>& args) const {
    std::vector<std::string> all = {"--lib", GAME_LIBRARY, "--quiet", "--save", save_};
    all.insert(all.end(), args.begin(), args.end());
    return hostrunner::run(HOST_BINARY, all, dir_);
  }

  // The script's options (its prepared save) followed by `more`.
  static std::vector<std::string> withScriptOptions(std::vector<std::string> more) {
    std::vector<std::string> args = hostrunner::scriptOptions(kScript);
    args.insert(args.end(), more.begin(), more.end());
    return args;
  }

  hostrunner::TempFolder folder_{"host-shop-rewards"};
  const std::string dir_ = folder_.path();
  const std::string save_ = dir_ + "/save";
};

using hostrunner::Step;

// The script's state lines, one row each, with the fields that matter there (each with its leading space; the
// stamps are day stamps: 2024155 is 3 June 2024). The script starts with 300 coins and no life.
const std::vector<Step>& scriptSteps() {
  static const std::vector<Step> steps = {
      {"the title", {"scene=title", " coins=300 ", " lives=0 ", " offers=0,0 ", " daily=0@- ", " vip=-@- "}},
      {"the daily reward opened by itself, day 1 claimed (+50)",
       {"scene=map", " coins=350 ", " popups=10003 ", " rewarding=1 ", " daily=1@2024155 ", " vip=-@2024155 "}},
      {"the daily reward closed", {" coins=350 ", " popups=- ", " rewarding=0 "}},
      {"the heart with no life: the lives pack", {" lives=0 ", " popups=10002 ", " wanted=lives_pack:10002 "}},
      {"the pack closed unbought: the lives popup", {" coins=350 ", " lives=0 ", " popups=10002 ", " wanted=lives:10002 "}},
      {"the lives popup's video asked", {" lives=0 ", " request=video:11 "}},
      {"its answer: one life", {" coins=350 ", " lives=1 ", " request=- "}},
      {"reopened, its refill: 270 coins for five lives", {" coins=80 ", " lives=5 ", " popups=10002 "}},
      {"the lives popup gone", {" coins=80 ", " lives=5 ", " popups=- ", " rewarding=0 "}},
      {"the shop's pack asked", {" coins=80 ", " popups=10001 ", " request=purchase:1 "}},
      {"its failed answer changes nothing", {" coins=80 ", " popups=10001 ", " request=- ", " rewarding=0 "}},
      {"bought: +250 at the answer", {" coins=330 ", " popups=10001 ", " rewarding=1 ", " offers=0,0 "}},
      {"its display over, +250 once", {" coins=330 ", " rewarding=0 ", " request=- "}},
      {"the Super Sale in the shop",
       {" coins=630 ", " tools=2,1,-1 ", " unlimited=7200 ", " offers=1,0 ", " rewarding=1 "}},
      {"the shop closed", {" coins=630 ", " popups=- ", " rewarding=0 ", " buttons=vipButton,super_btn,dailyButton,"}},
      {"the Special Sale from super_btn", {" coins=630 ", " popups=10005 ", " wanted=special_sale:10005 "}},
      {"the Special Sale bought: super_btn gone",
       {" coins=3630 ", " tools=4,3,1 ", " unlimited=17989 ", " offers=1,1 ", " rewarding=1 ",
        " buttons=vipButton,dailyButton,"}},
      {"the offer's display over", {" coins=3630 ", " popups=- ", " rewarding=0 ", " offers=1,1 "}},
      {"video-for-coins: +50", {" coins=3680 ", " popups=10011 ", " wanted=video_coins:10011 "}},
      {"video-for-coins closed", {" coins=3680 ", " popups=- ", " rewarding=0 "}},
      {"a day later, the title", {"scene=title", " coins=3680 ", " daily=1@2024155 "}},
      {"the new map visit claims day 2 (+100)",
       {"scene=map", " coins=3780 ", " popups=10003 ", " daily=2@2024156 ", " vip=-@2024156 "}},
      {"the VIP reward due", {" coins=3780 ", " popups=10005 ", " wanted=vip:10005 ", " vip=-@2024156 "}},
      {"the VIP reward collected: +450 and 1800 s",
       {" coins=4230 ", " unlimited=19752 ", " vip=2024156@2024156 ", " rewarding=1 "}},
      {"the VIP popup gone", {" coins=4230 ", " popups=- ", " rewarding=0 "}},
      {"the prize wheel", {" coins=4230 ", " popups=10004 ", " wheel=ready ", " spin=-@"}},
      {"a coin spin: -300 and its prize at the draw",
       {" coins=3930 ", " tools=4,3,2 ", " boosters=0,0,0 ", " rewarding=1 ", " spin=-@"}},
      {"the video spin: the day and its prize at the draw",
       {" coins=3930 ", " boosters=1,0,0 ", " tools=4,3,2 ", " spin=2024156@", " rewarding=1 "}},
      {"the wheel closed, the map's wheel counting down",
       {" coins=3930 ", " popups=- ", " rewarding=0 ", " wheel=49:", " request=- "}},
  };
  return steps;
}

}  // namespace

// The committed script from the title to the map: the lives pack and the lives popup, the coin shop, the two
// offers, video-for-coins, the daily reward on two days, the VIP reward and both spins of the wheel, each step's
// state line right; the map's buttons after the Super Sale; a later launch of the save finds every key as the
// script left it.
TEST_F(HostShopRewards, TheScriptPlaysEveryRewardOnceAndTheSaveKeepsThem) {
  ASSERT_FALSE(hostrunner::scriptOptions(kScript).empty()) << "the script names its options";
  const hostrunner::Output run = host(withScriptOptions({"--script", kScript}));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> scenes = hostrunner::sceneLines(run.out);
  ASSERT_EQ(scenes.size(), scriptSteps().size()) << run.out;
  for (size_t i = 0; i < scenes.size(); ++i) {
    const Step& step = scriptSteps()[i];
    EXPECT_FIELDS(scenes[i], step.fields, "state " + std::to_string(i) + ", " + step.what);
  }
  // The dump after the Super Sale: "super_btn" shows the Special Sale, the coin bar is back at z 100 with touch.
  EXPECT_NE(dumpLine(run.out, "super_btn").find("picture=\"super/special_btn.png\""), std::string::npos) << run.out;
  EXPECT_NE(dumpLine(run.out, "coinBar").find(" z=100 "), std::string::npos) << run.out;
  EXPECT_NE(dumpLine(run.out, "coinBar").find(" touch=1 "), std::string::npos) << run.out;

  const hostrunner::Output later = host({"--time", "2024-06-04 12:00:00", "--until-idle", "-e", "state"});
  ASSERT_EQ(later.exitCode, 0) << later.err;
  const std::vector<std::string> again = hostrunner::sceneLines(later.out);
  ASSERT_EQ(again.size(), 1u) << later.out;
  const std::vector<const char*> kept = {"scene=title",    " coins=3930 ",        " lives=5 ",
                                         " boosters=1,0,0 ", " tools=4,3,2 ",       " offers=1,1 ",
                                         " daily=2@2024156 ", " vip=2024156@",      " spin=2024156@"};
  EXPECT_FIELDS(again[0], kept, "a later launch");
}

// A run quit while the daily reward's claim shows, a second quit while the lives pack's purchase shows: each
// grant was written at its claim or answer, and the launches after find it once - no second day 1, no second
// pack.
TEST_F(HostShopRewards, ARunQuitMidDisplayKeepsEachGrantOnce) {
  const hostrunner::Output claim = host(withScriptOptions({"-e", "press playButton; wait 3; state; quit"}));
  ASSERT_EQ(claim.exitCode, 0) << claim.err;
  const std::vector<std::string> claimed = hostrunner::sceneLines(claim.out);
  ASSERT_EQ(claimed.size(), 1u) << claim.out;
  EXPECT_FIELDS(claimed[0], (std::vector<const char*>{" coins=350 ", " popups=10003 ", " rewarding=1 ", " daily=1@2024155 "}),
                "quit during the claim's display");

  // The next launch: day 1 is claimed, so the map opens the lives pack by itself (no life); bought, and quit
  // during its display.
  const hostrunner::Output pack = host({"--time", "2024-06-03 10:05:00", "--until-idle", "-e",
                                "press playButton; wait 3; state; buy ok; press bg_1/Button_1; wait 1; state; quit"});
  ASSERT_EQ(pack.exitCode, 0) << pack.err;
  const std::vector<std::string> bought = hostrunner::sceneLines(pack.out);
  ASSERT_EQ(bought.size(), 2u) << pack.out;
  EXPECT_FIELDS(bought[0], (std::vector<const char*>{" coins=350 ", " lives=0 ", " popups=10002 ", " wanted=lives_pack:10002 ",
                                                     " daily=1@2024155 "}),
                "the daily reward claimed once");
  EXPECT_FIELDS(bought[1], (std::vector<const char*>{" coins=850 ", " lives=5 ", " rewarding=1 "}),
                "quit during the pack's display");

  const hostrunner::Output later = host({"--time", "2024-06-03 10:10:00", "--until-idle", "-e",
                                 "state; press playButton; wait 3; state"});
  ASSERT_EQ(later.exitCode, 0) << later.err;
  const std::vector<std::string> again = hostrunner::sceneLines(later.out);
  ASSERT_EQ(again.size(), 2u) << later.out;
  EXPECT_FIELDS(again[0], (std::vector<const char*>{"scene=title", " coins=850 ", " lives=5 ", " daily=1@2024155 "}),
                "each grant once");
  EXPECT_FIELDS(again[1], (std::vector<const char*>{"scene=map", " coins=850 ", " lives=5 ", " daily=1@2024155 "}),
                "the map claims nothing again");
  EXPECT_EQ(again[1].find(" popups=10003 "), std::string::npos) << "no second daily reward: " << again[1];
  EXPECT_EQ(again[1].find("lives_pack"), std::string::npos) << "no lives pack with five lives: " << again[1];
}
