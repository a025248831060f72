// The carnival event and the account link played by the built host on the real game library: the committed script
// on a fresh save with its state lines checked step by step (tickets, the run's progress and statics, coins,
// boosters, lives; then "maxlevel", the stars, the ids and the first-link key), the screens its dumps show, and a
// later launch of the same save finding every key as the script left it.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "HostRunner.h"

namespace {

constexpr const char* kScript = HOST_SCRIPTS "/carnival_social.txt";

// Each `state` as one line: the board's line (or "no board") and the scene's line, joined by a space, with a space
// at both ends, so that every field of either can be looked for as " name=value ".
std::vector<std::string> stateLines(const std::string& out) {
  std::vector<std::string> found;
  std::istringstream lines(out);
  std::string previous;
  for (std::string line; std::getline(lines, line); previous = line) {
    if (line.compare(0, 6, "scene=") == 0) found.push_back(" " + previous + " " + line + " ");
  }
  return found;
}

// The text of each `dump`, in order: its lines up to the next "== " line.
std::vector<std::string> dumps(const std::string& out) {
  std::vector<std::string> found;
  std::istringstream lines(out);
  bool inDump = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.compare(0, 3, "== ") == 0) {
      inDump = line.compare(0, 8, "== dump ") == 0;
      if (inDump) found.emplace_back();
    } else if (inDump) {
      found.back() += line + "\n";
    }
  }
  return found;
}

// The lines of `out` that begin with "host: " (the host's refusals and autoplay's stops), in order.
std::vector<std::string> hostLines(const std::string& out) {
  std::vector<std::string> found;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    if (line.compare(0, 6, "host: ") == 0) found.push_back(line);
  }
  return found;
}

// The dump's line of the first node whose line holds `needle`, empty when none.
std::string lineWith(const std::string& dump, const std::string& needle) {
  std::istringstream lines(dump);
  for (std::string line; std::getline(lines, line);) {
    if (line.find(needle) != std::string::npos) return line;
  }
  return "";
}

class HostCarnivalSocial : public ::testing::Test {
 protected:
  // The script's cloud copies are named relative to the repository's root, as a tester runs it from there.
  void SetUp() override {
    ASSERT_FALSE(dir_.empty());
    std::error_code ec;
    std::filesystem::current_path(REPOSITORY_ROOT, ec);
    ASSERT_FALSE(ec) << ec.message();
  }

  // Runs the host quietly on the real game library and the fixture's save folder with `args`
  // (tests/host/HostRunner.h).
  hostrunner::Output host(const std::vector<std::string>& args) const {
    std::vector<std::string> all = {"--lib", GAME_LIBRARY, "--quiet", "--save", save_};
    all.insert(all.end(), args.begin(), args.end());
    return hostrunner::run(HOST_BINARY, all, dir_);
  }

  hostrunner::TempFolder folder_{"host-carnival-social"};
  const std::string dir_ = folder_.path();
  const std::string save_ = dir_ + "/save";
};

using hostrunner::Step;

// The script's state lines, one row each, with the fields that matter there (each with its spaces; 2024138 is the
// day stamp of 17 May 2024, 2024139 the next day). The event map shows "tickets" + 1 during a run; event levels
// take no life.
const std::vector<Step>& scriptSteps() {
  static const std::vector<Step> steps = {
      {"the title",
       {" scene=title ", " coins=500 ", " lives=5 ", " maxlevel=46 ", " carnival-level=1 ", " JiaNianHua_Last_Date=- ",
        " m_isPlay=0 ", " login=0 ", " user-id=- ", " FacebookFirstLogin=1 "}},
      {"the map: the day's 3 tickets on the event icon",
       {" scene=map ", " popups=- ", " carnival-ticket=3 ", " JiaNianHua_Last_Date=2024138 ", " buttons=vipButton,",
        ",jiannianhua,"}},
      {"the event map: level 1, no run",
       {" scene=event ", " coins=500 ", " carnival-level=1 ", " carnival-ticket=3 ", " g_curLevel=1 ", " m_isPlay=0 ",
        " m_playNext=0 ", " m_isfree=0 ", " wanted=carnival:- "}},
      {"Play: a ticket spent, the run begins",
       {" scene=event ", " coins=500 ", " carnival-ticket=2 ", " m_isPlay=1 ", " g_curLevel=1 "}},
      {"event level 1", {" scene=level ", " decision=none ", " coins=500 ", " g_curLevel=1 ", " carnival-ticket=2 "}},
      {"level 1 won: the event win popup has written the progress",
       {" decision=won ", " popup=carnival_win(3,", " coins=500 ", " carnival-level=2 ", " m_playNext=1 "}},
      {"the double's video asked", {" request=video:6 ", " coins=500 "}},
      {"the double's answer: nothing paid before collecting", {" request=- ", " coins=500 ", " carnival-level=2 "}},
      {"collected: +40 once the coins fly", {" scene=level ", " coins=540 "}},
      {"the event map after the win: the marker on level 2",
       {" scene=event ", " coins=540 ", " carnival-level=2 ", " g_curLevel=2 ", " m_isPlay=1 ", " m_playNext=1 ",
        " carnival-ticket=2 ", " lives=5 "}},
      {"level 2 won and collected: +20",
       {" scene=event ", " coins=560 ", " carnival-level=3 ", " g_curLevel=3 ", " carnival-ticket=2 "}},
      {"level 3 won and collected: +20, box 1 open",
       {" scene=event ", " coins=580 ", " carnival-level=4 ", " g_curLevel=4 ", " tools=-1,-1,-1 "}},
      {"box 1 claimed: +50 coins, one in-level booster 1",
       {" scene=event ", " coins=630 ", " tools=1,-1,-1 ", " boosters=0,0,0 ", " unlimited=0 ", " carnival-level=4 "}},
      {"level 4 lost: out of moves",
       {" scene=level ", " decision=lost ", " offer=continue ", " coins=630 ", " lives=5 ", " g_curLevel=4 ",
        " m_playNext=0 "}},
      {"back on the event map in the run",
       {" scene=event ", " coins=630 ", " lives=5 ", " carnival-level=4 ", " carnival-ticket=2 ", " m_isPlay=1 ",
        " m_playNext=0 ", " m_isfree=0 "}},
      {"the retry: 200 coins", {" scene=event ", " coins=430 ", " carnival-ticket=2 ", " m_isPlay=1 "}},
      {"the retry lost", {" scene=event ", " coins=430 ", " lives=5 ", " carnival-level=4 ", " m_isfree=0 "}},
      {"the free retry's video asked", {" scene=event ", " request=video:19 ", " m_isfree=0 "}},
      {"its answer: no charge, the level behind the curtain",
       {" scene=event ", " request=- ", " coins=430 ", " carnival-ticket=2 ", " m_isfree=1 ", " g_curLevel=4 "}},
      {"the free retry lost", {" scene=event ", " coins=430 ", " carnival-level=4 ", " m_isfree=1 ", " m_isPlay=1 "}},
      {"the exit confirmation", {" scene=event ", " carnival-level=4 ", " m_isPlay=1 "}},
      {"stayed: nothing changes",
       {" scene=event ", " coins=430 ", " carnival-level=4 ", " carnival-ticket=2 ", " m_isPlay=1 ", " m_isfree=1 "}},
      {"left: the progress back to level 1", {" scene=event ", " carnival-level=1 ", " carnival-ticket=2 "}},
      {"the map: the run over, video-for-coins closed",
       {" scene=map ", " popups=- ", " coins=430 ", " m_isPlay=0 ", " m_playNext=0 ", " carnival-level=1 ",
        " carnival-ticket=2 ", " wanted=video_coins:10011 "}},
      {"a day later, a new visit: 3 tickets at level 1",
       {" scene=event ", " coins=430 ", " carnival-level=1 ", " carnival-ticket=3 ", " JiaNianHua_Last_Date=2024139 ",
        " g_curLevel=1 ", " m_isPlay=0 ", " m_isfree=0 "}},
      {"the map of the new day: its daily reward (+100)",
       {" scene=map ", " popups=10003 ", " coins=530 ", " rewarding=0 ", " daily=2@2024139 "}},
      {"the title", {" scene=title ", " coins=530 ", " maxlevel=46 ", " all-stars=0 ", " login=0 "}},
      {"logged in as B, the link waiting",
       {" scene=title ", " login=1 ", " user-id=B ", " old-user-id=- ", " coins=530 ", " maxlevel=46 ",
        " FacebookFirstLogin=1 "}},
      {"B's copy at level 60 applied, the first link's 200 coins paid",
       {" maxlevel=60 ", " all-stars=119 ", " level-stars=3 ", " coins=730 ", " boosters=2,0,1 ", " tools=1,3,0 ",
        " FacebookFirstLogin=0 "}},
      {"the dialog closed", {" scene=title ", " login=1 ", " user-id=B ", " coins=730 ", " maxlevel=60 "}},
      {"logged out: the ids stay", {" login=0 ", " user-id=B ", " coins=730 ", " maxlevel=60 ", " all-stars=119 "}},
      {"C's first link: the copy again, no second 200",
       {" login=1 ", " user-id=C ", " old-user-id=B ", " coins=730 ", " maxlevel=60 ", " all-stars=119 ",
        " boosters=2,0,1 ", " tools=1,3,0 ", " FacebookFirstLogin=0 "}},
      {"D's hostile copy refused: no key changes",
       {" login=1 ", " user-id=D ", " old-user-id=C ", " coins=730 ", " maxlevel=60 ", " all-stars=119 ",
        " boosters=2,0,1 ", " tools=1,3,0 ", " FacebookFirstLogin=0 "}},
      {"its dialog closed", {" scene=title ", " coins=730 ", " maxlevel=60 ", " all-stars=119 "}},
  };
  return steps;
}

}  // namespace

// The committed script from the title through a run of the event and its ways out, a new day's tickets, and the
// title's logins with their account links: each state line right, each level won or lost as planned, the exit
// confirmation and the link dialog as the dumps show them; a later launch of the save finds every key (and the
// linked stars) as the script left them.
TEST_F(HostCarnivalSocial, TheScriptPlaysTheEventAndTheLinksAndTheSaveKeepsThem) {
  ASSERT_FALSE(hostrunner::scriptOptions(kScript).empty()) << "the script names its options";
  std::vector<std::string> args = hostrunner::scriptOptions(kScript);
  args.insert(args.end(), {"--script", kScript});
  const hostrunner::Output run = host(args);
  ASSERT_EQ(run.exitCode, 0) << run.err;

  const std::vector<std::string> states = stateLines(run.out);
  ASSERT_EQ(states.size(), scriptSteps().size()) << run.out;
  for (size_t i = 0; i < states.size(); ++i) {
    const Step& step = scriptSteps()[i];
    EXPECT_FIELDS(states[i], step.fields, "state " + std::to_string(i) + ", " + step.what);
  }
  // Levels 1 to 3 won, then level 4 lost three times (the first try, the 200-coin retry, the free retry); no
  // command refused, no cloud file unread.
  const std::vector<std::string> expectedHostLines = {"host: autoplay: stopped after 3 moves: the level is won",
                                                      "host: autoplay: stopped after 6 moves: the level is won",
                                                      "host: autoplay: stopped after 7 moves: the level is won",
                                                      "host: autoplay: stopped after 3 moves: the level is lost",
                                                      "host: autoplay: stopped after 3 moves: the level is lost",
                                                      "host: autoplay: stopped after 3 moves: the level is lost"};
  EXPECT_EQ(hostLines(run.out), expectedHostLines) << run.out;

  const std::vector<std::string> shown = dumps(run.out);
  ASSERT_EQ(shown.size(), 4u) << run.out;
  // The exit confirmation over the event map, with its quit layout; stay removes it with its dim.
  EXPECT_NE(lineWith(shown[0], "CarnivalExitLayer "), "") << shown[0];
  EXPECT_NE(lineWith(shown[0], "name=\"quitbg\""), "") << shown[0];
  EXPECT_EQ(lineWith(shown[1], "CarnivalExitLayer "), "") << shown[1];
  EXPECT_EQ(lineWith(shown[1], "name=\"quitbg\""), "") << shown[1];
  EXPECT_NE(lineWith(shown[1], "name=\"Button_x\"").find(" touch=1 "), std::string::npos) << shown[1];
  // The first link answered: the tick, the close button, the 200's picture.
  EXPECT_NE(lineWith(shown[2], "skeleton=\"ani/facebooklink/").find("animation=\"2_gou\""), std::string::npos)
      << shown[2];
  EXPECT_NE(lineWith(shown[2], "picture=\"facebook/btn_ok.png\"").find(" visible=1 "), std::string::npos) << shown[2];
  EXPECT_NE(lineWith(shown[2], "picture=\"facebook/x200.png\""), "") << shown[2];
  // The hostile copy's dialog answered all the same, without a reward.
  EXPECT_NE(lineWith(shown[3], "skeleton=\"ani/facebooklink/").find("animation=\"2_gou\""), std::string::npos)
      << shown[3];
  EXPECT_NE(lineWith(shown[3], "picture=\"facebook/btn_ok.png\"").find(" visible=1 "), std::string::npos) << shown[3];
  EXPECT_EQ(lineWith(shown[3], "picture=\"facebook/x200.png\""), "") << shown[3];

  const hostrunner::Output later = host({"--time", "2024-05-18 12:00:00", "--until-idle", "-e", "state"});
  ASSERT_EQ(later.exitCode, 0) << later.err;
  const std::vector<std::string> again = stateLines(later.out);
  ASSERT_EQ(again.size(), 1u) << later.out;
  const std::vector<const char*> kept = {" scene=title ",
                                         " coins=730 ",
                                         " lives=5 ",
                                         " maxlevel=60 ",
                                         " all-stars=119 ",
                                         " level-stars=3 ",
                                         " boosters=2,0,1 ",
                                         " tools=1,3,0 ",
                                         " carnival-level=1 ",
                                         " carnival-ticket=3 ",
                                         " JiaNianHua_Last_Date=2024139 ",
                                         " user-id=D ",
                                         " old-user-id=C ",
                                         " FacebookFirstLogin=0 ",
                                         " daily=2@2024139 ",
                                         " login=0 "};
  EXPECT_FIELDS(again[0], kept, "a later launch");
}
