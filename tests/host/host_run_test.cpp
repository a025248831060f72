// The built host end to end: it runs as a person would run it, against the small stub game (and once against
// the real game library), and the test reads what it prints and how it exits.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct HostOutput {
  int exitCode = -1;
  std::string out;
  std::string err;
};

std::string shellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class HostRun : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/host-run-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // Runs the host on the stub game with `args`; TMPDIR points into the fixture's folder so that the host's own
  // temporary save folder can be checked. Under the sanitizers the host's JVM handles SIGSEGV itself; the JVM's
  // own allocations are left out of the leak report by the host's build, so any leak reported is a real one.
  HostOutput host(const std::vector<std::string>& args, const char* library = STUB_LIBRARY,
                  const std::string& environment = "") {
    std::string command = environment + " TMPDIR=" + shellQuoted(dir_) +
                          " ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=1"
                          " LSAN_OPTIONS=print_suppressions=0 " +
                          shellQuoted(HOST_BINARY) + " --lib " + shellQuoted(library);
    for (const std::string& a : args) command += " " + shellQuoted(a);
    const std::string errPath = dir_ + "/stderr.txt";
    command += " 2>" + shellQuoted(errPath);
    HostOutput run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t n = 0;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = readAll(errPath);
    return run;
  }

  std::string writeFile(const std::string& name, const std::string& text) {
    const std::string path = dir_ + "/" + name;
    std::ofstream(path) << text;
    return path;
  }

  std::string dir_;
};

#define EXPECT_CONTAINS(haystack, needle) \
  EXPECT_NE((haystack).find(needle), std::string::npos) << "missing: " << (needle) << "\nin:\n" << (haystack)

// The lines of `text` that start with `prefix`, in order.
std::vector<std::string> linesStartingWith(const std::string& text, const std::string& prefix) {
  std::vector<std::string> found;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.compare(0, prefix.size(), prefix) == 0) found.push_back(line);
  }
  return found;
}

// How often `needle` occurs in `text`.
size_t occurrences(const std::string& text, const std::string& needle) {
  size_t count = 0;
  for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size())) ++count;
  return count;
}

TEST_F(HostRun, DumpShowsTheSceneAtItsVirtualTime) {
  const HostOutput run = host({"--quiet", "-e", "frames 1; dump; wait 1; dump"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // Start-up runs the first frame, so the first scene is on the screen before the script begins.
  EXPECT_CONTAINS(run.out, "== dump t=0.042\n");
  EXPECT_CONTAINS(run.out, "name=\"box\"");
  EXPECT_CONTAINS(run.out, "pos=(100,200)");
  // After 1 s and a frame the one-second move has ended at its exact end point.
  EXPECT_CONTAINS(run.out, "== dump t=1.042\n");
  EXPECT_CONTAINS(run.out, "pos=(100,0)");
}

TEST_F(HostRun, TouchesArriveInDesignPointsOnEveryScreen) {
  for (const char* screen : {"720x1280", "1080x1920", "1080x2400", "1280x1280"}) {
    const HostOutput run = host({"--quiet", "--screen", screen, "-e", "touch 100 200; drag 10 20 50 60 0.0625; log"});
    ASSERT_EQ(run.exitCode, 0) << screen << run.err;
    EXPECT_CONTAINS(run.out, "touch began 0 at (100,200)\ntouch ended 0 at (100,200)\n");
    // Three frames of moves, evenly spaced, ending where the drag ends.
    EXPECT_CONTAINS(run.out,
                    "touch began 0 at (10,20)\ntouch moved 0 at (23,33)\ntouch moved 0 at (37,47)\n"
                    "touch moved 0 at (50,60)\ntouch ended 0 at (50,60)\n");
  }
}

// A scroll drags finger 0 vertically through the middle of the design area, which the screen's shape decides.
TEST_F(HostRun, ScrollDragsThroughTheScreensMiddle) {
  struct Case {
    const char* screen;
    const char* touches;
  };
  const Case cases[] = {
      {"720x1280",
       "touch began 0 at (360,840)\ntouch moved 0 at (360,640)\ntouch moved 0 at (360,440)\n"
       "touch ended 0 at (360,440)\ntouch began 0 at (360,590)\ntouch moved 0 at (360,690)\n"
       "touch ended 0 at (360,690)\n"},
      {"1080x2400",
       "touch began 0 at (288,840)\ntouch moved 0 at (288,640)\ntouch moved 0 at (288,440)\n"
       "touch ended 0 at (288,440)\ntouch began 0 at (288,590)\ntouch moved 0 at (288,690)\n"
       "touch ended 0 at (288,690)\n"},
  };
  for (const Case& c : cases) {
    const HostOutput run = host({"--quiet", "--screen", c.screen, "-e", "scroll 400 0.04; scroll -100 0; log"});
    ASSERT_EQ(run.exitCode, 0) << c.screen << run.err;
    EXPECT_CONTAINS(run.out, c.touches);
  }
  // Down, two moves and up, a frame each; then down, one move, up.
  const HostOutput timed = host({"--quiet", "-e", "scroll 400 0.04; scroll -100 0; state"});
  EXPECT_CONTAINS(timed.out, "== state t=0.167\n");
}

// The state's second line says which scene runs and the player's state, also without a board; a library
// without the scene's entry prints the board's line and says what it lacks.
TEST_F(HostRun, StateAddsTheScenesLine) {
  const HostOutput run = host({"--quiet", "-e", "state; level 4; state"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_CONTAINS(run.out,
                  "== state t=0.021\nno board\nscene=title level=0 coins=120 lives=4 maxlevel=9 popups=10008\n");
  EXPECT_CONTAINS(run.out,
                  "== state t=0.042\nmoves=1000 score=0 combo=0 input=on turn=player hash=0000000000000000\n"
                  "scene=level level=4 coins=120 lives=4 maxlevel=9 popups=-\n");
  EXPECT_TRUE(linesStartingWith(run.out, "host: ").empty()) << run.out;

  const HostOutput older = host({"--quiet", "-e", "level 4; state"}, STUB_LIBRARY_WITHOUT_SCENE);
  ASSERT_EQ(older.exitCode, 0) << older.err;
  EXPECT_CONTAINS(older.out, "== state t=0.042\nmoves=1000 score=0 combo=0 input=on turn=player hash=0000000000000000\n"
                             "host: state: the game library lacks tolvane_debug_scene\n");
}

// A level given while the launch still loads waits for the loading (the stub: STUB_LOADING_SECONDS of game time)
// and opens after it, then runs its frame: 25 frames of loading up to 0.521 s, and one more. A loading that has
// not ended after 60 s of game time refuses the level and opens nothing.
TEST_F(HostRun, ALevelWaitsForTheLoadingOrIsRefusedAfterSixtySeconds) {
  struct Case {
    const char* loading;
    const char* refusal;  // "" when the level opens
    const char* state;
  };
  const Case cases[] = {
      {"0.5", "", "== state t=0.542\nmoves=1000 "},
      {"forever", "host: level 4: still loading after 60 s", "== state t=60.042\nno board\nscene=title "},
  };
  for (const Case& c : cases) {
    const HostOutput run =
        host({"--quiet", "-e", "level 4; state"}, STUB_LIBRARY, std::string("STUB_LOADING_SECONDS=") + c.loading);
    ASSERT_EQ(run.exitCode, 0) << c.loading << run.err;
    const std::vector<std::string> expected =
        *c.refusal ? std::vector<std::string>{c.refusal} : std::vector<std::string>{};
    EXPECT_EQ(linesStartingWith(run.out, "host: "), expected) << c.loading << "\n" << run.out;
    EXPECT_CONTAINS(run.out, c.state);
  }
}

TEST_F(HostRun, SeveralFingersKeepTheirIds) {
  const HostOutput run =
      host({"--quiet", "-e", "down 1 10 10; down 2 300 300; move 2 310 300; up 1 10 10; up 2 310 300; log"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_CONTAINS(run.out,
                  "touch began 1 at (10,10)\ntouch began 2 at (300,300)\ntouch moved 2 at (310,300)\n"
                  "touch ended 1 at (10,10)\ntouch ended 2 at (310,300)\n");
}

TEST_F(HostRun, LogGivesTheLinesSinceTheLastLog) {
  const HostOutput run = host({"--quiet", "-e", "log; back; log; log"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const size_t first = run.out.find("== log t=0.021\n");
  ASSERT_NE(first, std::string::npos) << run.out;
  EXPECT_CONTAINS(run.out, "stub launched at");
  // The back key comes in the second block only; the third block is empty.
  EXPECT_CONTAINS(run.out, "== log t=0.042\nstub back key\n== log t=0.042\n");
  EXPECT_EQ(run.out.find("stub back key"), run.out.rfind("stub back key"));
  // --quiet keeps the lines off standard error.
  EXPECT_EQ(run.err.find("stub launched"), std::string::npos) << run.err;
}

TEST_F(HostRun, WithoutQuietLinesAreEchoedAsTheyCome) {
  const HostOutput run = host({"-e", "back"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_CONTAINS(run.err, "stub launched at");
  EXPECT_CONTAINS(run.err, "stub back key");
}

TEST_F(HostRun, ClockStartsAtTimeAndRunsOnInTheBackground) {
  const HostOutput run = host({"--quiet", "--time", "2024-05-17 08:30:00", "-e",
                               "wait 2.5; background; wait 10.75; dump; foreground; frames 1; dump; log"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_CONTAINS(run.out, "stub launched at 2024-05-17 08:30:00");
  EXPECT_CONTAINS(run.out, "stub background at 2024-05-17 08:30:02");
  EXPECT_CONTAINS(run.out, "stub foreground at 2024-05-17 08:30:13");
}

TEST_F(HostRun, TheSceneStandsStillInTheBackground) {
  const HostOutput run = host({"--quiet", "-e", "frames 23; background; wait 5; dump; foreground; wait 1; dump"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const size_t stopped = run.out.find("== dump t=5.500\n");
  const size_t resumed = run.out.find("== dump t=6.500\n");
  ASSERT_NE(stopped, std::string::npos) << run.out;
  ASSERT_NE(resumed, std::string::npos) << run.out;
  // Halfway through its move when the app left; it only finishes after coming back.
  EXPECT_NE(run.out.substr(stopped, resumed - stopped).find("pos=(50,0)"), std::string::npos) << run.out;
  EXPECT_NE(run.out.substr(resumed).find("pos=(100,0)"), std::string::npos) << run.out;
}

TEST_F(HostRun, UntilIdleRunsThePendingMoveOut) {
  const HostOutput run = host({"--quiet", "--until-idle", "-e", "dump"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_CONTAINS(run.out, "pos=(100,0)");
  EXPECT_EQ(run.out.find("== dump t=0.021"), std::string::npos) << run.out;
}

TEST_F(HostRun, WithoutAScriptTheScreenIsShownOnce) {
  const HostOutput run = host({"--quiet"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_CONTAINS(run.out, "== dump t=0.021\n");
  EXPECT_EQ(run.out.find("== dump"), run.out.rfind("== dump"));
}

TEST_F(HostRun, QuitEndsTheScript) {
  const HostOutput run = host({"--quiet", "-e", "quit; dump", "-e", "dump"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out.find("== dump"), std::string::npos) << run.out;
}

TEST_F(HostRun, SeedAssetsAndSaveReachTheGame) {
  const std::string save = dir_ + "/save";
  const std::string assets = dir_ + "/assets";
  std::filesystem::create_directories(assets);
  const std::vector<std::string> args = {"--quiet", "--seed", "5", "--save", save, "--assets", assets, "-e", "log"};
  const HostOutput first = host(args);
  ASSERT_EQ(first.exitCode, 0) << first.err;
  std::srand(5);
  EXPECT_CONTAINS(first.out, "stub rand " + std::to_string(std::rand()) + "\n");
  EXPECT_CONTAINS(first.out, "stub first asset folder " + assets + "/\n");
  EXPECT_CONTAINS(first.out, "stub save " + save + "/\n");
  EXPECT_CONTAINS(first.out, "stub launches 1\n");
  // The save folder keeps the store for the next run.
  const HostOutput second = host(args);
  EXPECT_CONTAINS(second.out, "stub launches 2\n");
}

TEST_F(HostRun, RelativeFoldersAreMadeAbsolute) {
  std::filesystem::create_directories(dir_ + "/assets");
  const HostOutput run = host({"--quiet", "--save", "save", "--assets", "./assets", "-e", "log"}, STUB_LIBRARY,
                              "cd " + shellQuoted(dir_) + " &&");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_CONTAINS(run.out, "stub save " + dir_ + "/save/\n");
  EXPECT_CONTAINS(run.out, "stub first asset folder " + dir_ + "/assets/\n");
}

TEST_F(HostRun, TheDefaultSaveFolderIsFreshAndRemovedAtExit) {
  const HostOutput run = host({"--quiet", "-e", "log"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_CONTAINS(run.out, "stub launches 1\n");
  const std::string marker = "stub save ";
  const size_t at = run.out.find(marker);
  ASSERT_NE(at, std::string::npos);
  const std::string save = run.out.substr(at + marker.size(), run.out.find('\n', at) - at - marker.size());
  EXPECT_EQ(save.rfind(dir_ + "/tolvane-host-", 0), 0u) << save;
  EXPECT_FALSE(std::filesystem::exists(save)) << save;
}

TEST_F(HostRun, JavaAnswersReachTheLibrarysCallbacksBetweenFrames) {
  const std::string classPath = "TOLVANE_HOST_CLASSPATH=" + shellQuoted(TEST_CLASS_PATH);
  const HostOutput run = host({"-e", "wait 3; log"}, STUB_LIBRARY, classPath);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // Delivered by the Java tick once its own count passes 2 s, before the library's tick of that frame.
  EXPECT_CONTAINS(run.out, "stub video answer 1 7 at 2.000\n");
  // The Facebook plug-in is ticked too: at its 96th tick, which the stub's director, a frame behind the host's
  // count, logs as 1.979.
  EXPECT_CONTAINS(run.out, "stub facebook 7 [tick] at 1.979\n");
  // The callbacks the library lacks are named once.
  EXPECT_CONTAINS(run.err,
                  "host: the game library does not implement com/tolvane/TolvaneSdk: AdCallBack, BuyCallBack, "
                  "HasCallBack\n");
  // --until-idle also waits for what the Java side still has to answer (the scene is idle after 1 s).
  const HostOutput idle = host({"--quiet", "--until-idle", "-e", "log"}, STUB_LIBRARY, classPath);
  EXPECT_CONTAINS(idle.out, "stub video answer 1 7");
  EXPECT_CONTAINS(idle.out, "stub facebook 7 [tick]");
}

// The blocks `log` printed, each without its title line, in order.
std::vector<std::string> logBlocks(const std::string& out) {
  std::vector<std::string> blocks;
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("== log t=", 0) == 0) {
      blocks.emplace_back();
    } else if (!blocks.empty()) {
      blocks.back() += line + "\n";
    }
  }
  return blocks;
}

// The Java side answers the game's date requests (the stub asks at each foreground) with the clock's day 0.2 s of
// game time later; after netdate none it answers none of them, after netdate clock again.
TEST_F(HostRun, NetdateWithholdsTheDateOrAnswersWithTheClocksDay) {
  const std::string visit = "background; foreground; wait 1; log; ";
  const HostOutput run = host(
      {"--quiet", "--time", "2024-04-09 10:00:00", "-e", visit + "netdate none; " + visit + "netdate clock; " + visit});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> blocks = logBlocks(run.out);
  ASSERT_EQ(blocks.size(), 3u) << run.out;
  EXPECT_CONTAINS(blocks[0], "stub date 2024100 at 0.208\n");
  EXPECT_EQ(blocks[1].find("stub date"), std::string::npos) << blocks[1];
  EXPECT_CONTAINS(blocks[2], "stub date 2024100 at 2.208\n");
}

// The cloud copy the game asks the SDK class for (the stub asks at each foreground) is answered by the Facebook
// plug-in with the text of the file the script named, as the first link (10086) or a later one (10087), half a
// second later; by default and after cloud none, not at all. A file that cannot be read is refused at its turn,
// the script going on with the answer it had.
TEST_F(HostRun, CloudAnswersAsTheFirstLinkALaterOneOrNotAtAll) {
  const std::string first = writeFile("first.json", "{\"level\":25,\"coin\":300}");
  const std::string again = writeFile("again.json", "{\"level\":3,\"starlist\":\"33\",\"name\":\"\xC3\xA9\"}");
  const std::string missing = dir_ + "/missing.json";
  const std::string visit = "background; foreground; wait 1; log; ";
  const HostOutput run = host({"--quiet", "-e",
                               visit + "cloud first " + first + "; " + visit + "cloud again " + again + "; " + visit +
                                   "cloud first " + missing + "; cloud first " + dir_ + "; " + visit +
                                   "cloud none; " + visit});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> blocks = logBlocks(run.out);
  ASSERT_EQ(blocks.size(), 5u) << run.out;
  // The second visit asks at t=1.021, the third at 2.021; the answers come 24 frames later, which the stub's
  // director, a frame behind the host's count, logs as 1.500 and 2.500.
  EXPECT_CONTAINS(blocks[1], "stub facebook 10086 [{\"level\":25,\"coin\":300}] at 1.500\n");
  EXPECT_CONTAINS(blocks[2], "stub facebook 10087 [{\"level\":3,\"starlist\":\"33\",\"name\":\"\xC3\xA9\"}] at 2.500\n");
  // A refused file keeps the answer it had.
  EXPECT_CONTAINS(blocks[3], "stub facebook 10087 [");
  const size_t answers[] = {0, 1, 1, 1, 0};
  for (size_t i = 0; i < blocks.size(); ++i) EXPECT_EQ(occurrences(blocks[i], "stub facebook"), answers[i]) << i;
  EXPECT_EQ(linesStartingWith(run.out, "host: "),
            (std::vector<std::string>{"host: cloud first " + missing + ": cannot read '" + missing + "'",
                                      "host: cloud first " + dir_ + ": cannot read '" + dir_ + "'"}));
}

// clock jumps the game's clock on from where it stands or to a local time, and the Java side's clock with it (the
// day netdate clock answers with); netdate DAY holds the answers at that day however the clock moves. A malformed
// value is refused at its turn and the script goes on; neither runs a frame. A library without the clock's
// debugging entry cannot be moved on by seconds, but still to a time.
TEST_F(HostRun, ClockJumpsTheGameAndTheJavaSidesDayOrIsRefused) {
  const std::string visit = "background; foreground; wait 1; log; ";
  const HostOutput run = host({"--quiet", "--time", "2024-04-09 10:00:00", "-e",
                               "clock +86400; " + visit + "clock 2024-12-31 23:59:50; " + visit +
                                   "netdate 2025-06-01; clock +864000; " + visit + "netdate clock; " + visit +
                                   "clock +1.5; clock 2024-02-30 10:00:00; clock tomorrow; state"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> blocks = logBlocks(run.out);
  ASSERT_EQ(blocks.size(), 4u) << run.out;
  struct Visit {
    const char* clock;
    const char* date;
  };
  const Visit visits[] = {
      {"stub foreground at 2024-04-10 10:00:00\n", "stub date 2024101 at "},
      {"stub foreground at 2024-12-31 23:59:50\n", "stub date 2024366 at "},
      {"stub foreground at 2025-01-10 23:59:5", "stub date 2025152 at "},
      {"stub foreground at 2025-01-10 23:59:5", "stub date 2025010 at "},
  };
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_CONTAINS(blocks[i], visits[i].clock);
    EXPECT_CONTAINS(blocks[i], visits[i].date);
  }
  const std::string time = "expected +SECONDS or a local time YYYY-MM-DD HH:MM:SS (from 1970 on)";
  EXPECT_EQ(linesStartingWith(run.out, "host: "),
            (std::vector<std::string>{"host: clock +1.5: expected +SECONDS, whole seconds 0..3162240000",
                                      "host: clock 2024-02-30 10:00:00: " + time, "host: clock tomorrow: " + time}));
  // Four visits of a second each after the first frame; the jumps and the refusals ran none.
  EXPECT_CONTAINS(run.out, "== state t=4.021\n");

  const HostOutput older = host({"--quiet", "--time", "2024-04-09 10:00:00", "-e",
                                 "clock +60; clock 2024-05-01 00:00:00; background; log"},
                                STUB_LIBRARY_WITHOUT_DEBUG);
  ASSERT_EQ(older.exitCode, 0) << older.err;
  EXPECT_EQ(linesStartingWith(older.out, "host: "),
            std::vector<std::string>{"host: clock +60: the game library lacks tolvane_debug_clock"});
  EXPECT_CONTAINS(older.out, "stub background at 2024-05-01 00:00:00\n");
}

TEST_F(HostRun, BadInputIsNamedAndEndsWithCodeOne) {
  const std::string script = writeFile("bad.txt", "wait 1\n# fine so far\ntouch 10 ten\n");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{"-e", "wait 1; jump"}, "host: -e:1: unknown command 'jump'\n"},
      {{"-e", "dump", "-e", "frames\n\nframes x"}, "host: -e:1: frames: expected N, got 0 arguments\n"},
      {{"--script", script}, "host: " + script + ":3: touch: malformed number 'ten'\n"},
      {{"--script", dir_ + "/missing.txt"}, "host: --script: cannot read '" + dir_ + "/missing.txt'\n"},
      // A folder opens like a file and reads as an empty script.
      {{"--script", dir_}, "host: --script: '" + dir_ + "' is a folder, not a script file\n"},
      {{"-e", "swap 1 2 3"}, "host: -e:1: swap: expected C1 R1 C2 R2, got 3 arguments\n"},
      {{"-e", "level 1\ntap 1 x"}, "host: -e:2: tap: expected a cell number, got 'x'\n"},
      {{"-e", "booster 3"}, "host: -e:1: booster: expected a booster slot 0..2, got '3'\n"},
      {{"-e", "autoplay 501"}, "host: -e:1: autoplay: expected a move count 1..500, got '501'\n"},
      {{"--assets", dir_ + "/nowhere"}, "host: --assets: no such folder '" + dir_ + "/nowhere'\n"},
      {{"--screen", "720"}, "host: --screen: expected WxH (1..16384 pixels each), got '720'\n"},
      {{"--time", "2023-02-29 00:00:00"}, "host: --time: expected \"YYYY-MM-DD HH:MM:SS\" (from 1970 on)"},
      {{"--bogus"}, "host: unknown option '--bogus' (try --help)\n"},
      {{"--set", "music=yes"}, "host: --set: expected KEY=VALUE with an integer, true or false, got 'music=yes'\n"},
      {{"-e", "netdate off"},
       "host: -e:1: netdate: expected clock, none or a day YYYY-MM-DD (from 1970 on), got 'off'\n"},
  };
  for (const Case& c : cases) {
    const HostOutput run = host(c.args);
    EXPECT_EQ(run.exitCode, 1) << c.message;
    EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << "expected: " << c.message << "got: " << run.err;
    // Nothing started: no dump, no game log line.
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_EQ(run.err.find("stub"), std::string::npos) << run.err;
  }
}

TEST_F(HostRun, SetUpFailureEndsWithCodeTwo) {
  const HostOutput missing = host({"-e", "dump"}, "/nonexistent/libgame.so");
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_CONTAINS(missing.err, "host: cannot load the game library '/nonexistent/libgame.so'");
  // A shared library that is not a game library.
  const HostOutput wrong = host({"-e", "dump"}, "libc.so.6");
  EXPECT_EQ(wrong.exitCode, 2);
  EXPECT_CONTAINS(wrong.err, "host: the game library has no entry JNI_OnLoad");
  // A library that cannot take the store's keys does not start without them.
  const HostOutput older = host({"--set", "coin=5", "-e", "dump"}, STUB_LIBRARY_WITHOUT_DEBUG);
  EXPECT_EQ(older.exitCode, 2);
  EXPECT_CONTAINS(older.err, "host: --set: the game library lacks tolvane_debug_set\n");
  EXPECT_EQ(older.err.find("stub launched"), std::string::npos) << older.err;
  EXPECT_TRUE(older.out.empty()) << older.out;
}

TEST_F(HostRun, TheRealGameLibraryStartsAndStops) {
  const HostOutput run = host({"--quiet", "-e", "frames 2; dump; log"}, GAME_LIBRARY);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_CONTAINS(run.out, "== dump t=0.062\n");
}

// Start-up runs the loading scene: a fresh save goes into level 1, a later launch to the title, whose play button
// leads to the map, where a tap on an open level sets it to play and opens its pre-level popup.
TEST_F(HostRun, TheRealGameLoadsIntoLevelOneFirstAndOnToTheTitleAndTheMapLater) {
  const std::string save = dir_ + "/save";
  const HostOutput first = host({"--quiet", "--save", save, "--until-idle", "-e", "state"}, GAME_LIBRARY);
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_CONTAINS(first.out, "\nscene=level level=1 ");

  const HostOutput later = host({"--quiet", "--save", save, "--until-idle", "-e",
                                 "state; press playButton; wait 3; scroll 400; scroll -400; press level_1; state; log"},
                                GAME_LIBRARY);
  ASSERT_EQ(later.exitCode, 0) << later.err;
  const std::vector<std::string> scenes = linesStartingWith(later.out, "scene=");
  ASSERT_EQ(scenes.size(), 2u) << later.out;
  EXPECT_EQ(scenes[0].compare(0, 20, "scene=title level=1 "), 0) << scenes[0];
  EXPECT_EQ(scenes[1].compare(0, 18, "scene=map level=1 "), 0) << scenes[1];
  EXPECT_NE(scenes[1].find(" popups=10000 "), std::string::npos) << "the pre-level popup opened: " << scenes[1];
}

// The committed script of the popups around a level plays its whole way under its seed: the pre-level popup with
// the booster's unlock, the won level, the win popup, the map, the lost level, the loss popup and its retry; a
// later launch of the same save starts from what the script saved.
TEST_F(HostRun, TheResultPopupsScriptPlaysFromTheMapToTheRetryOfALostLevel) {
  const std::string save = dir_ + "/popups";
  std::filesystem::create_directories(save);
  std::filesystem::copy_file(HOST_SCRIPTS "/result_popups/UserDefault.json", save + "/UserDefault.json");
  const HostOutput run = host(
      {"--quiet", "--save", save, "--seed", "53", "--script", HOST_SCRIPTS "/result_popups.txt"}, GAME_LIBRARY);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_CONTAINS(run.out, "the level is won");
  EXPECT_CONTAINS(run.out, "the level is lost");
  EXPECT_CONTAINS(run.out, " popup=win(3,");
  EXPECT_CONTAINS(run.out, " popup=lose ");
  const std::vector<std::string> scenes = linesStartingWith(run.out, "scene=");
  ASSERT_GE(scenes.size(), 3u) << run.out;
  // On the script's day the save has collected its daily reward, which stays away (no coins, the save's keys);
  // the VIP daily reward opens on the map by itself, and the back key closes it.
  EXPECT_CONTAINS(scenes[1], "scene=map level=18 coins=0 ");
  EXPECT_CONTAINS(scenes[1], " popups=10005 ");
  EXPECT_CONTAINS(scenes[1], " wanted=vip:10005 ");
  EXPECT_CONTAINS(scenes[1], " daily=1@2024138 ");
  EXPECT_CONTAINS(scenes[2], "scene=map level=18 ");
  EXPECT_CONTAINS(scenes[2], " popups=- ");
  const std::string& last = scenes.back();
  EXPECT_CONTAINS(last, "scene=level level=19 coins=30 lives=4 maxlevel=19 popups=10000 ");
  EXPECT_CONTAINS(last, " all-stars=3 boosters=2,0,0 chosen=0,0,0 fail-level=19 fail-count=1 streak=0");

  const HostOutput later = host({"--quiet", "--save", save, "-e", "wait 4; state"}, GAME_LIBRARY);
  ASSERT_EQ(later.exitCode, 0) << later.err;
  EXPECT_CONTAINS(later.out, "scene=title level=1 coins=30 lives=4 maxlevel=19 popups=- ");
  EXPECT_CONTAINS(later.out, " all-stars=3 boosters=2,0,0 chosen=0,0,0 fail-level=19 fail-count=1 streak=0");
}

// The host's command line that plays the committed script `script` on the save folder `save` with the options
// the script names on its first line, "# args: OPTIONS" (split at spaces); empty when it names none.
std::vector<std::string> scriptCommand(const std::string& script, const std::string& save) {
  std::istringstream lines(readAll(script));
  std::string first;
  std::getline(lines, first);
  const std::string prefix = "# args: ";
  if (first.compare(0, prefix.size(), prefix) != 0) return {};
  std::vector<std::string> args = {"--quiet", "--save", save};
  std::istringstream words(first.substr(prefix.size()));
  for (std::string word; words >> word;) args.push_back(word);
  args.insert(args.end(), {"--script", script});
  return args;
}

// The committed script of the map's buttons and the collection task: the gated buttons, the streak popup growing,
// music and sound switched, the title and back, level 40 won into the first task's completion, the task reward
// animation, the chest paid once with the index raised, the back key closing the popup and then leaving for the
// title; on the script's day the daily reward is collected, and the map's automatic popups open by themselves (the
// VIP daily reward on the first visit, the video-for-coins popup on the second). A later launch of the same save
// on that day finds the same keys, and its task button opens no second chest.
TEST_F(HostRun, TheMapTasksScriptPlaysTheButtonsTheStreakTheSettingsAndTheFirstTasksChest) {
  const std::string save = dir_ + "/tasks";
  const std::vector<std::string> command = scriptCommand(HOST_SCRIPTS "/map_tasks.txt", save);
  ASSERT_FALSE(command.empty()) << "the script names its options";
  const HostOutput run = host(command, GAME_LIBRARY);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> scenes = linesStartingWith(run.out, "scene=");
  ASSERT_EQ(scenes.size(), 11u) << run.out;
  EXPECT_CONTAINS(scenes[0], " buttons=vipButton,super_btn,dailyButton,streakButton,task_btn,spinBtn,jiannianhua,"
                             "settings,video_free task=1:18/20+0 streak-shown=1 ");
  EXPECT_CONTAINS(scenes[0], " popups=10005 ");
  EXPECT_CONTAINS(scenes[0], " managelayer=1 ");
  EXPECT_CONTAINS(scenes[0], " daily=1@2024138 ");
  EXPECT_CONTAINS(scenes[1], " popups=10003 ");
  EXPECT_CONTAINS(scenes[1], " streak-shown=2 ");
  EXPECT_CONTAINS(scenes[2], " popups=10008 ");
  EXPECT_CONTAINS(scenes[2], " music=off sound=off ");
  EXPECT_CONTAINS(scenes[3], " music=on sound=on ");
  EXPECT_CONTAINS(scenes[4], "scene=title ");
  EXPECT_CONTAINS(scenes[5], "scene=map level=40 coins=0 ");
  EXPECT_CONTAINS(scenes[5], " popups=10011 ");
  EXPECT_CONTAINS(scenes[5], " managelayer=2 ");
  EXPECT_CONTAINS(run.out, "the level is won");
  EXPECT_CONTAINS(scenes[6], " task=1:20/20+2 ");
  EXPECT_CONTAINS(scenes[7], "scene=map level=41 coins=30 ");
  EXPECT_CONTAINS(scenes[7], " task=1:20/20+0 ");
  // That visit chose no first popup (the daily reward collected), so the streak's catch-up stored the grown streak
  // as shown, while the task reward animation owned the screen.
  EXPECT_CONTAINS(scenes[7], " streak=3 ");
  EXPECT_CONTAINS(scenes[7], " streak-shown=3 ");
  EXPECT_CONTAINS(scenes[8], "scene=map level=41 coins=80 ");
  EXPECT_CONTAINS(scenes[8], " task=2:0/30+0 ");
  EXPECT_CONTAINS(scenes[8], " tools=1,-1,-1");
  EXPECT_CONTAINS(scenes[9], " popups=- ");
  EXPECT_CONTAINS(scenes[10], "scene=title level=41 coins=80 ");

  const HostOutput later =
      host({"--quiet", "--save", save, "--time", "2024-05-17 12:00:00", "--until-idle", "-e",
            "state; press playButton; wait 3; back; press task_btn; wait 3; state"},
           GAME_LIBRARY);
  ASSERT_EQ(later.exitCode, 0) << later.err;
  const std::vector<std::string> again = linesStartingWith(later.out, "scene=");
  ASSERT_EQ(again.size(), 2u) << later.out;
  EXPECT_CONTAINS(again[0], "scene=title level=1 coins=80 lives=5 maxlevel=41 ");
  // The VIP daily reward, still due, opens on this launch's first visit, and the back key closes it.
  EXPECT_CONTAINS(again[0], " task=2:0/30+0 streak-shown=3 music=on sound=on ");
  EXPECT_CONTAINS(again[1], " popups=10010 ");
  EXPECT_CONTAINS(again[1], " coins=80 ");
  EXPECT_CONTAINS(again[1], " task=2:0/30+0 ");
}

// The committed script of the final chest: from the index 9 the task popup deals the free cards with the index
// 10, the video deal pays three more once, and closing the chest takes the task button off the map.
TEST_F(HostRun, TheFinalChestScriptPlaysBothDealsAndTheMapLosesItsTaskButton) {
  const std::string save = dir_ + "/final";
  const std::vector<std::string> command = scriptCommand(HOST_SCRIPTS "/final_chest.txt", save);
  ASSERT_FALSE(command.empty()) << "the script names its options";
  const HostOutput run = host(command, GAME_LIBRARY);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> scenes = linesStartingWith(run.out, "scene=");
  ASSERT_EQ(scenes.size(), 4u) << run.out;
  EXPECT_CONTAINS(scenes[0], " task=9:");
  EXPECT_CONTAINS(scenes[0], " popups=10005 ");
  EXPECT_CONTAINS(scenes[0], " daily=1@2024138 ");
  EXPECT_CONTAINS(scenes[1], " coins=50 ");
  EXPECT_CONTAINS(scenes[1], " boosters=1,0,0 ");
  EXPECT_CONTAINS(scenes[1], " task=10:");
  EXPECT_CONTAINS(scenes[2], " boosters=1,0,1 ");
  EXPECT_CONTAINS(scenes[3], " popups=- ");
  EXPECT_CONTAINS(scenes[3], " buttons=vipButton,super_btn,dailyButton,streakButton,spinBtn,");

  const HostOutput later = host({"--quiet", "--save", save, "--time", "2024-05-17 12:00:00", "--until-idle", "-e",
                                 "press playButton; wait 3; state"},
                                GAME_LIBRARY);
  ASSERT_EQ(later.exitCode, 0) << later.err;
  EXPECT_CONTAINS(later.out, " coins=50 ");
  EXPECT_CONTAINS(later.out, " boosters=1,0,1 ");
  EXPECT_CONTAINS(later.out, " task=10:");
  EXPECT_EQ(later.out.find("task_btn"), std::string::npos) << later.out;
}

// The stub's board (tests/host/stub_game.cpp): 5 x 4 cells, cell (c, r) centred at (100 + 60c, 300 + 60r).
TEST_F(HostRun, SwapDragsAFingerFromCellCentreToCellCentre) {
  const HostOutput run = host({"--quiet", "-e", "level 4; swap 1 1 2 1; swap 1 1 1 0; log; state"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(linesStartingWith(run.out, "host: ").empty()) << run.out;
  // Ten moves a swap (the default drag of 0.2 s), the last exactly on the neighbour's centre.
  EXPECT_CONTAINS(run.out, "touch began 0 at (160,360)\ntouch moved 0 at (166,360)\n");
  EXPECT_CONTAINS(run.out, "touch moved 0 at (220,360)\ntouch ended 0 at (220,360)\nstub swap 1 played\n");
  EXPECT_CONTAINS(run.out, "touch moved 0 at (160,300)\ntouch ended 0 at (160,300)\nstub swap 2 played\n");
  EXPECT_EQ(occurrences(run.out, "touch moved"), 20u) << run.out;
  // Down, ten moves and up, a frame each: two swaps are 24 frames after the level's frame.
  EXPECT_CONTAINS(run.out, "== state t=0.542\nmoves=998 ");
}

TEST_F(HostRun, BoardCommandsTheGameCannotCarryOutAreRefusedAndTheScriptGoesOn) {
  struct Case {
    const char* script;
    const char* refusal;  // "" when the command is carried out
    size_t swapsPlayed;
  };
  const Case cases[] = {
      {"swap 0 0 1 0", "host: swap 0 0 1 0: no board", 0},
      {"level 1; swap 5 0 4 0", "host: swap 5 0 4 0: cell 5,0 is outside the board", 0},
      {"level 1; swap -1 0 0 0", "host: swap -1 0 0 0: cell -1,0 is outside the board", 0},
      {"level 1; swap 0 3 0 4", "host: swap 0 3 0 4: cell 0,4 is outside the board", 0},
      {"level 1; swap 4 3 3 3", "host: swap 4 3 3 3: cell 4,3 holds no tile", 0},
      // A tile may move into an empty cell: whether that is a move is the game's to say.
      {"level 1; swap 3 3 4 3", "", 1},
      {"level 1; swap 0 0 1 1", "host: swap 0 0 1 1: the cells are not neighbours", 0},
      {"level 1; swap 0 0 0 0", "host: swap 0 0 0 0: the cells are not neighbours", 0},
      {"level 2; swap 0 0 1 0", "host: swap 0 0 1 0: input is off", 0},
      // The second swap comes while the first one's turn still runs.
      {"level 1; swap 0 0 1 0; swap 0 0 1 0", "host: swap 0 0 1 0: input is off", 1},
      {"tap 0 0", "host: tap 0 0: no board", 0},
      {"level 1; tap 0 4", "host: tap 0 4: cell 0,4 is outside the board", 0},
      {"booster 1", "host: booster 1: no board", 0},
      {"level 1; booster 0", "host: booster 0: the game refused it (see the log)", 0},
      {"level 0", "host: level 0: no board (see the log)", 0},
      {"level 1751", "host: level 1751 plays rank mode's level 7", 0},
  };
  for (const Case& c : cases) {
    const HostOutput run = host({"--quiet", "-e", std::string(c.script) + "; log; state"});
    ASSERT_EQ(run.exitCode, 0) << c.script << run.err;
    const std::vector<std::string> expected =
        *c.refusal ? std::vector<std::string>{c.refusal} : std::vector<std::string>{};
    EXPECT_EQ(linesStartingWith(run.out, "host: "), expected) << c.script << "\n" << run.out;
    EXPECT_EQ(occurrences(run.out, "stub swap"), c.swapsPlayed) << c.script << "\n" << run.out;
    // A refused command put no finger on the screen.
    if (c.swapsPlayed == 0) {
      EXPECT_EQ(run.out.find("touch began"), std::string::npos) << c.script << run.out;
    }
    EXPECT_CONTAINS(run.out, "== state t=");
  }
}

TEST_F(HostRun, TapTouchesTheCellsCentreAndBoosterSelects) {
  const HostOutput run = host({"--quiet", "-e", "level 1; tap 4 3; booster 1; log"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(linesStartingWith(run.out, "host: ").empty()) << run.out;
  EXPECT_CONTAINS(run.out, "touch began 0 at (340,480)\ntouch ended 0 at (340,480)\nstub booster 1 selected\n");
  EXPECT_EQ(run.out.find("stub swap"), std::string::npos) << run.out;
}

TEST_F(HostRun, AutoplayPlaysTheHintUntilItsCountOrABoundStopsIt) {
  const std::string waited = "input still off after 120 s of game time";
  struct Case {
    const char* script;
    size_t moves;
    std::string stop;   // the line saying why autoplay stopped early, "" when it played its count
    const char* state;  // the state after it
  };
  const Case cases[] = {
      {"level 1; autoplay", 3, "host: autoplay: stopped after 3 moves: no moves left", "moves=0 "},
      {"level 1; autoplay 5", 3, "host: autoplay: stopped after 3 moves: no moves left", "moves=0 "},
      // After its last move it waits for the board to take input again.
      {"level 1; autoplay 2", 2, "", "moves=1 score=20 combo=0 input=on "},
      {"autoplay", 0, "host: autoplay: stopped after 0 moves: no board", "no board"},
      {"level 2; autoplay", 0, "host: autoplay: stopped after 0 moves: " + waited, "moves=3 "},
      {"level 3; autoplay", 0, "host: autoplay: stopped after 0 moves: no swap to play", "moves=3 "},
      {"level 5; autoplay 1", 1, "host: autoplay: stopped after 1 move: " + waited, "moves=2 "},
      // Without a count it stops at its limit of 500 moves.
      {"level 4; autoplay", 500, "", "moves=500 "},
      // It stops at the decision, once the level has handed its outcome on (the stub: 3 s and 0.5 s later).
      {"level 6; autoplay", 2, "host: autoplay: stopped after 2 moves: the level is won", "== state t=4.000"},
      {"level 6; autoplay 2", 2, "host: autoplay: stopped after 2 moves: the level is won", "moves=1 "},
      {"level 8; autoplay 5", 1, "host: autoplay: stopped after 1 move: the level is lost", "== state t=0.771"},
  };
  for (const Case& c : cases) {
    const HostOutput run = host({"--quiet", "-e", std::string(c.script) + "; state; log"});
    ASSERT_EQ(run.exitCode, 0) << c.script << run.err;
    EXPECT_EQ(linesStartingWith(run.out, "== autoplay ").size(), c.moves) << c.script;
    EXPECT_EQ(occurrences(run.out, "stub swap"), c.moves) << c.script;
    const std::vector<std::string> stop =
        c.stop.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.stop};
    EXPECT_EQ(linesStartingWith(run.out, "host: "), stop) << c.script << "\n" << run.out;
    EXPECT_CONTAINS(run.out, c.state);
  }
}

TEST_F(HostRun, AutoplaySaysWhatItPlaysAndWhen) {
  const HostOutput run = host({"--quiet", "-e", "level 1; autoplay 2; state; level 2; autoplay; state"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // A move's drag takes 12 frames and its turn 0.5 s from the frame that handled the finger's lift; only then may
  // the next move start.
  EXPECT_EQ(linesStartingWith(run.out, "== autoplay "),
            (std::vector<std::string>{"== autoplay 1 t=0.042: 1,1 -> 2,1", "== autoplay 2 t=0.771: 1,1 -> 2,1"}));
  EXPECT_CONTAINS(run.out, "== state t=1.521\n");
  // The wait for input is bounded by 120 s of game time (after the second level's frame).
  EXPECT_CONTAINS(run.out, "== state t=121.542\n");
}

TEST_F(HostRun, ALibraryWithoutTheDebuggingEntriesRefusesTheBoardCommands) {
  const HostOutput run = host({"--quiet", "-e", "level 1; swap 0 0 1 0; tap 0 0; booster 0; autoplay; state; board"},
                              STUB_LIBRARY_WITHOUT_DEBUG);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(linesStartingWith(run.out, "host: "),
            (std::vector<std::string>{"host: level 1: the game library lacks tolvane_debug_open_level",
                                      "host: swap 0 0 1 0: the game library lacks tolvane_debug_cell",
                                      "host: tap 0 0: the game library lacks tolvane_debug_cell",
                                      "host: booster 0: the game library lacks tolvane_debug_booster",
                                      "host: autoplay: the game library lacks tolvane_debug_cell",
                                      "host: state: the game library lacks tolvane_debug_state"}));
  EXPECT_CONTAINS(run.out, "== board t=0.042\nthe game library shows no board\n");
}

TEST_F(HostRun, HelpListsEveryOptionAndCommand) {
  const HostOutput run = host({"--help"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  for (const char* item : {"--assets DIR",
                           "--screen WxH",
                           "--time",
                           "--seed N",
                           "--save DIR",
                           "--lib PATH",
                           "--script FILE",
                           "-e 'cmd",
                           "--until-idle",
                           "--quiet",
                           "--help",
                           "wait SECONDS",
                           "frames N",
                           "touch X Y",
                           "down ID X Y",
                           "move ID X Y",
                           "up ID X Y",
                           "drag X1 Y1 X2 Y2 [SECONDS]",
                           "scroll DY [SECONDS]",
                           "back",
                           "background",
                           "foreground",
                           "dump",
                           "log",
                           "quit",
                           "level N",
                           "board",
                           "swap C1 R1 C2 R2",
                           "tap C R",
                           "booster K",
                           "autoplay [N]",
                           "state",
                           "video ok|fail [DELAY]",
                           "buy ok|fail [DELAY]",
                           "press NAME",
                           "--set KEY=VALUE",
                           "netdate none|clock|YYYY-MM-DD",
                           "clock +SECONDS|YYYY-MM-DD HH:MM:SS",
                           "login ok ID|fail|cancel",
                           "cloud first FILE|again FILE|none",
                           "exit codes"}) {
    EXPECT_CONTAINS(run.out, item);
  }
}

TEST_F(HostRun, OutputThatCannotBeWrittenIsReportedWithCodeThree) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--quiet", "-e", "dump"},
        std::vector<std::string>{"--quiet", "-e", "level 1; autoplay"}, std::vector<std::string>{"--help"}}) {
    const HostOutput run = host(args, STUB_LIBRARY, "exec >/dev/full &&");
    EXPECT_EQ(run.exitCode, 3) << args.back() << run.err;
    EXPECT_CONTAINS(run.err, "host: cannot write to standard output: No space left on device\n");
  }
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLeakChecked = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kLeakChecked = true;
#else
constexpr bool kLeakChecked = false;
#endif
#else
constexpr bool kLeakChecked = false;
#endif

// The host's sanitizer build leaves the JVM's own allocations out of the leak report, but not a leak of the
// game's code that Java called back (its stack passes through the JVM's call frames).
TEST_F(HostRun, TheLeakCheckIgnoresTheJvmButNotTheGameCalledFromJava) {
  if (!kLeakChecked) GTEST_SKIP() << "only the sanitizer build checks for leaks";
  const std::string classPath = "TOLVANE_HOST_CLASSPATH=" + shellQuoted(TEST_CLASS_PATH);
  const HostOutput clean = host({"--quiet", "-e", "wait 3; log"}, STUB_LIBRARY, classPath);
  EXPECT_EQ(clean.exitCode, 0) << clean.err;
  EXPECT_CONTAINS(clean.out, "stub video answer 1 7");
  EXPECT_EQ(clean.err.find("LeakSanitizer"), std::string::npos) << clean.err;

  const HostOutput leaking =
      host({"--quiet", "-e", "wait 3; log"}, STUB_LIBRARY, classPath + " STUB_LEAK_IN_CALLBACK=1");
  EXPECT_NE(leaking.exitCode, 0);
  EXPECT_CONTAINS(leaking.err, "LeakSanitizer: detected memory leaks");
  EXPECT_CONTAINS(leaking.err, "Direct leak of 64 byte(s) in 1 object(s)");
  EXPECT_CONTAINS(leaking.err, "Java_com_tolvane_TolvaneSdk_VideoCallBack");
}

}  // namespace

namespace host {
namespace {

// `level N` opens a sample level as the level scene would and `board` prints it: one line a row, nine tokens a
// line for a nine-column level, every cell of level 1 holding a coloured tile.
TEST_F(HostRun, LevelAndBoardShowASampleLevel) {
  const HostOutput run = host({"--quiet", "-e", "level 1; board"}, GAME_LIBRARY);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const size_t start = run.out.find("== board t=");
  ASSERT_NE(start, std::string::npos) << run.out;
  std::istringstream lines(run.out.substr(run.out.find('\n', start) + 1));
  std::string line;
  int rows = 0;
  while (std::getline(lines, line) && !line.empty() && line.compare(0, 2, "==") != 0) {
    ++rows;
    std::istringstream cells(line);
    std::string cell;
    int columns = 0;
    while (cells >> cell) {
      ++columns;
      EXPECT_EQ(cell.size(), 12u) << line;
      EXPECT_TRUE(cell[1] >= '1' && cell[1] <= '8') << line;
    }
    EXPECT_EQ(columns, 9) << line;
  }
  EXPECT_EQ(rows, 9) << run.out;
}

// After the grid and an empty line, `board` lists the cell features the grid does not show: level 20's two
// conveyor paths, level 23's task items with the floors they wait for, level 36's spreading.
TEST_F(HostRun, BoardListsTheCellFeatures) {
  const HostOutput run = host({"--quiet", "-e", "level 20; board; level 23; board; level 36; board"}, GAME_LIBRARY);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_CONTAINS(run.out, "\n\nconveyor 1: 1,1 2,1 3,1 ");
  EXPECT_CONTAINS(run.out, "\nconveyor 2: 3,3 4,3 5,3 5,4 5,5 4,5 3,5 3,4\n");
  EXPECT_CONTAINS(run.out, "\n\ntask 1: 2,2 3,2 waiting, floors 2\ntask 2: 5,4 5,5 waiting, floors 2\n");
  EXPECT_CONTAINS(run.out, "\n\nspreading: disarmed\n");
}

// The real game's state line has the documented fields; a swap is played or refused as the board's input says.
TEST_F(HostRun, TheRealGameSaysItsStateAndPlaysOrRefusesASwap) {
  const HostOutput run =
      host({"--quiet", "-e", "level 1; state; swap 0 0 1 0; state; level 1751; level 0"}, GAME_LIBRARY);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::regex stateLine(
      "== state t=[0-9]+\\.[0-9]{3}\n"
      "moves=[0-9]+ score=-?[0-9]+ combo=[0-9]+ input=(on|off) turn=(player|computer) hash=[0-9a-f]{16} "
      "targets=(-|[0-9]+(,[0-9]+){0,3}) stars=[0-3] decision=(none|won|lost) "
      "offer=(none|continue|revive|hard_gift) popup=[^ \n]+ lesson=(none|swipe|panel|spotlight|tip)\n"
      "scene=level level=1 coins=[0-9]+ lives=[0-9]+ maxlevel=[0-9]+ popups=(-|[0-9]+(,[0-9]+)*) level-stars=[0-3] "
      "all-stars=[0-9]+ boosters=[0-9]+,[0-9]+,[0-9]+ chosen=[01],[01],[01] fail-level=[0-9]+ fail-count=[0-9]+ "
      "streak=[0-9]+ buttons=- task=[0-9]+:[0-9]+/[0-9]+\\+[0-9]+ streak-shown=[0-9]+ music=(on|off) "
      "sound=(on|off) propshow=[01] rewarding=[01] managelayer=[0-9]+ wheel=- tickets=[0-9]+ wanted=[^ \n]+ tools=-?[0-9]+,-?[0-9]+,-?[0-9]+ "
      "unlimited=[0-9]+ offers=[01],[01] daily=[0-9]+@(-|[0-9]{7}) daily-video=[0-9]+@(-|[0-9]{7}) "
      "vip=(-|[0-9]+)@(-|[0-9]{7}) spin=(-|[0-9]+)@[0-9]+ request=(-|video:[0-9]+|purchase:[0-9]+)"
      " carnival-level=[1-9] carnival-ticket=[0-9]+ JiaNianHua_Last_Date=(-|[0-9]{7}) g_curLevel=[1-9] "
      "m_isPlay=[01] m_playNext=[01] m_isfree=[01] login=[01] user-id=[^ \n]+ old-user-id=[^ \n]+ "
      "FacebookFirstLogin=[01]\n");
  std::smatch first;
  ASSERT_TRUE(std::regex_search(run.out, first, stateLine)) << run.out;
  // A fresh save's rank mode stands at level 1; a level below 1 plays level 1.
  std::vector<std::string> notes = {"host: level 1751 plays rank mode's level 1", "host: level 0 plays level 1"};
  if (first[1] == "off") notes.insert(notes.begin(), "host: swap 0 0 1 0: input is off");
  EXPECT_EQ(linesStartingWith(run.out, "host: "), notes) << run.out;
  EXPECT_EQ(occurrences(run.out, "== state t="), 2u) << run.out;
}

// press taps the centre of the topmost visible node of a name; a name that nothing visible carries ends the run
// with code 4 and names the line. video fail makes the Java side answer the next video with a failure.
TEST_F(HostRun, PressTapsANodeByItsNameAndVideoFailAnswersWithAFailure) {
  const HostOutput run = host(
      {"--quiet", "-e", "video fail; level 37; wait 2.5; press taget_bg_l/offerButton; wait 1; log"}, GAME_LIBRARY);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_CONTAINS(run.out, "\nfail\n");
  const HostOutput missing = host({"--quiet", "-e", "level 37\nwait 1\npress pauseButton\nstate"}, GAME_LIBRARY);
  EXPECT_EQ(missing.exitCode, 4);
  EXPECT_CONTAINS(missing.err, "host: line 3: press pauseButton: no visible node named pauseButton\n");
  EXPECT_EQ(occurrences(missing.out, "== state"), 0u) << "the run ends at the failed press";
}

TEST_F(HostRun, BoardWithoutALevelSaysSo) {
  const HostOutput run = host({"--quiet", "-e", "board"}, GAME_LIBRARY);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_CONTAINS(run.out, "no board\n");
}

// Without a level the real game's state says so on its first line, and its second line names the scene and a
// fresh save's player (the launch still loading): the coins and the lives it starts with, no level won.
TEST_F(HostRun, TheRealGamesSceneLineWithoutAndWithALevel) {
  const HostOutput run = host({"--quiet", "-e", "state; level 12; state"}, GAME_LIBRARY);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::regex before("== state t=0\\.021\nno board\nscene=loading level=[0-9]+ coins=[0-9]+ lives=[0-9]+ "
                          "maxlevel=1 popups=(-|[0-9]+(,[0-9]+)*) level-stars=0 all-stars=0 boosters=0,0,0 "
                          "chosen=0,0,0 fail-level=1 fail-count=0 streak=0 buttons=- task=1:0/20\\+0 "
                          "streak-shown=0 music=on sound=on propshow=0 rewarding=0 managelayer=0 wheel=- tickets=0 "
                          "wanted=- tools=-1,-1,-1 unlimited=0 offers=0,0 daily=0@- daily-video=5@- vip=-@- spin=-@0 "
                          "request=- carnival-level=1 carnival-ticket=3 JiaNianHua_Last_Date=- g_curLevel=1 "
                          "m_isPlay=0 m_playNext=0 m_isfree=0 login=0 user-id=- old-user-id=- FacebookFirstLogin=1\n");
  EXPECT_TRUE(std::regex_search(run.out, before)) << run.out;
  EXPECT_CONTAINS(run.out, " lesson=none\nscene=level level=12 coins=");
}

// The value of field `key` on the last line of `out` that starts with "scene=" ("" when none).
std::string lastSceneField(const std::string& out, const std::string& key) {
  const std::vector<std::string> scenes = linesStartingWith(out, "scene=");
  if (scenes.empty()) return "";
  const std::string prefix = " " + key + "=";
  const size_t at = scenes.back().find(prefix);
  if (at == std::string::npos) return "";
  const size_t start = at + prefix.size();
  return scenes.back().substr(start, scenes.back().find(' ', start) - start);
}

// --set writes each key through the game's own store after the writable path is given and before the game starts,
// so the first frame already reads them: integers and bools, a later one of a key winning, any key (the wallet's
// "coin", the task keys, the streak, the sound settings). Without --save they go into the fresh temporary folder;
// with --save into its store file, beside what it held, where the next launch finds them.
TEST_F(HostRun, SetPutsKeysIntoTheGamesStoreBeforeItStarts) {
  const HostOutput fresh = host({"--quiet", "--set", "coin=777", "--set", "maxlevel=3", "--set", "maxlevel=40", "--set",
                                 "music=false", "--set", "liansheng_now_level=4", "--set", "carnival-ticket=2", "-e",
                                 "state"},
                                GAME_LIBRARY);
  ASSERT_EQ(fresh.exitCode, 0) << fresh.err;
  EXPECT_CONTAINS(fresh.out, "\nscene=loading level=1 coins=777 lives=5 maxlevel=40 ");
  EXPECT_CONTAINS(fresh.out, " streak-shown=4 music=off sound=on ");
  EXPECT_CONTAINS(fresh.out, " tickets=2 wanted=- tools=-1,-1,-1 unlimited=0 ");

  const std::string save = dir_ + "/save";
  std::filesystem::create_directories(save);
  writeFile("save/UserDefault.json", R"({"maxlevel": 40, "isOneComeOn1Level": false, "vision-2.9.6": false})");
  const HostOutput set = host({"--quiet", "--save", save, "--set", "task_target_index=2", "--set", "task_2_target=5",
                               "--set", "sound=false", "-e", "state"},
                              GAME_LIBRARY);
  ASSERT_EQ(set.exitCode, 0) << set.err;
  const std::string file = readAll(save + "/UserDefault.json");
  for (const char* stored : {"\"task_target_index\":2", "\"task_2_target\":5", "\"sound\":false", "\"maxlevel\":40"}) {
    EXPECT_CONTAINS(file, stored);
  }
  const HostOutput later = host({"--quiet", "--save", save, "-e", "state"}, GAME_LIBRARY);
  ASSERT_EQ(later.exitCode, 0) << later.err;
  for (const HostOutput* run : {&set, &later}) {
    EXPECT_EQ(lastSceneField(run->out, "task"), "2:5/30+0") << run->out;
    EXPECT_EQ(lastSceneField(run->out, "sound"), "off") << run->out;
    EXPECT_EQ(lastSceneField(run->out, "maxlevel"), "40") << run->out;
  }
}

// The task field: the stored index as the task model reads it (brought into 1..10), the stored progress and the
// reward table's goal of task min(index, 8), and the units not yet shown on the map.
TEST_F(HostRun, TheTaskFieldReadsTheIndexAsTheTaskModelDoes) {
  struct Case {
    std::vector<std::string> sets;
    const char* task;
  };
  const Case cases[] = {
      {{}, "1:0/20+0"},
      {{"task_target_index=3", "task_target_index=1", "task_1_target=7"}, "1:7/20+0"},
      {{"task_target_index=9", "task_8_target=120"}, "9:120/120+0"},
      {{"task_target_index=10", "task_8_target=11"}, "10:11/120+0"},
      {{"task_target_index=11", "task_8_target=7"}, "10:7/120+0"},
      {{"task_target_index=-3", "task_1_target=4"}, "1:4/20+0"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--quiet"};
    for (const std::string& set : c.sets) args.insert(args.end(), {"--set", set});
    args.insert(args.end(), {"-e", "state"});
    const HostOutput run = host(args, GAME_LIBRARY);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(lastSceneField(run.out, "task"), c.task) << run.out;
  }
}

// True when the comma-separated `names` are some of the map's buttons, each once, in the line's order.
bool inButtonOrder(const std::string& names) {
  static const std::vector<std::string> order = {"vipButton", "super_btn", "dailyButton", "streakButton", "task_btn",
                                                 "spinBtn",   "jiannianhua", "settings", "video_free"};
  if (names == "-") return true;
  size_t next = 0;
  std::istringstream list(names);
  std::string name;
  while (std::getline(list, name, ',')) {
    while (next < order.size() && order[next] != name) ++next;
    if (next == order.size()) return false;
    ++next;
  }
  return true;
}

// The map's fields on the title, on the map of a save at "maxlevel" 40 whose daily reward is collected on the
// run's day (its statics after one visit: on this odd visit the VIP daily reward has opened by itself once the
// network date came, set propshow and recorded what it opened; the back key closes it, and the coin bar's tap
// opens the coin shop and records it) and in a level, which starts the game world anew: no map, so no buttons and
// no prize wheel, the statics and the record cleared, the store's keys as they are.
TEST_F(HostRun, TheSceneLineGivesTheMapsButtonsTaskSettingsAndStatics) {
  const std::string save = dir_ + "/map";
  std::filesystem::create_directories(save);
  writeFile("map/UserDefault.json", R"({"maxlevel": 40, "isOneComeOn1Level": false, "vision-2.9.6": false})");
  const HostOutput run = host({"--quiet", "--save", save, "--time", "2024-05-17 10:00:00", "--until-idle", "--set",
                               "task_1_target=4", "--set", "liansheng_now_level=2", "--set", "sound=false", "--set",
                               "task_frist_tip=true", "--set", "Daily_Reward_Last_Date=2024138", "--set",
                               "Daily_Reward_Serial_Day=1", "-e",
                               "state; press playButton; wait 3; state; back; press coinBar; state; level 12; state"},
                              GAME_LIBRARY);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> scenes = linesStartingWith(run.out, "scene=");
  ASSERT_EQ(scenes.size(), 4u) << run.out;
  const std::string common = " task=1:4/20+0 streak-shown=2 music=on sound=off ";
  EXPECT_CONTAINS(scenes[0], "scene=title ");
  EXPECT_CONTAINS(scenes[0], " buttons=-" + common +
                                 "propshow=0 rewarding=0 managelayer=0 wheel=- tickets=0 wanted=-");
  const std::regex map("^scene=map .* buttons=([a-zA-Z_,]+|-) task=1:4/20\\+0 streak-shown=2 music=on sound=off "
                       "propshow=1 rewarding=0 managelayer=1 wheel=(-|ready|[0-9]{2}:[0-9]{2}) tickets=[0-3] "
                       "wanted=(vip:10005|shop:10001) tools=-1,-1,-1 unlimited=0 offers=0,0 daily=1@2024138 "
                       "daily-video=5@- vip=-@2024138 spin=-@[0-9]+ request=- carnival-level=1 carnival-ticket=[0-3] "
                       "JiaNianHua_Last_Date=(-|[0-9]{7}) g_curLevel=1 m_isPlay=0 m_playNext=0 m_isfree=0 login=0 "
                       "user-id=- old-user-id=- FacebookFirstLogin=1$");
  for (size_t i : {1u, 2u}) {
    std::smatch fields;
    ASSERT_TRUE(std::regex_match(scenes[i], fields, map)) << scenes[i];
    EXPECT_TRUE(inButtonOrder(fields[1])) << fields[1];
  }
  EXPECT_EQ(lastSceneField(scenes[1] + "\n", "wanted"), "vip:10005");
  EXPECT_EQ(lastSceneField(scenes[1] + "\n", "popups"), "10005");
  EXPECT_EQ(lastSceneField(scenes[2] + "\n", "wanted"), "shop:10001");
  EXPECT_EQ(lastSceneField(scenes[2] + "\n", "popups"), "10001");
  EXPECT_CONTAINS(scenes[3], "scene=level level=12 ");
  EXPECT_CONTAINS(scenes[3], " buttons=-" + common +
                                 "propshow=0 rewarding=0 managelayer=0 wheel=- tickets=0 wanted=-");
}

// The keys of the shop and the rewards on the scene line, as --set stores them before the game starts (a fresh
// save's are in TheRealGamesSceneLineWithoutAndWithALevel): the unlimited lives left of the stored period (none
// once it has run out), the one-time offers, the daily reward's serial and dates, the VIP date, the wheel's date
// and its play-time counter.
TEST_F(HostRun, TheRewardFieldsReadTheKeysOfTheShopAndTheRewards) {
  struct Case {
    std::vector<std::string> sets;
    const char* field;
    const char* value;
  };
  const Case cases[] = {
      {{"istimeone=false", "timeOver=1200", "timenow=200"}, "unlimited", "1000"},
      {{"istimeone=false", "timeOver=100", "timenow=300"}, "unlimited", "0"},
      {{"istimeone=true", "timeOver=1200"}, "unlimited", "0"},
      {{"super_offer=true"}, "offers", "1,0"},
      {{"easter_offer=true", "super_offer=false"}, "offers", "0,1"},
      {{"Daily_Reward_Serial_Day=3", "Daily_Reward_Last_Date=2024138"}, "daily", "3@2024138"},
      {{"Daily_Reward_Serial_Day=9"}, "daily", "9@-"},
      {{"Daily_Video_Num=2", "Daily_Video_Last_Date=2024137"}, "daily-video", "2@2024137"},
      {{"Daily_Video_Num=0"}, "daily-video", "0@-"},
      {{"Vip_Reward_Last_Date=2024136"}, "vip", "2024136@-"},
      {{"Vip_Reward_Last_Date=77"}, "vip", "77@-"},
      {{"Spin_Reward_Last_Date=2024135", "Spin_Times=1234"}, "spin", "2024135@1234"},
      {{"Spin_Times=2999"}, "spin", "-@2999"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--quiet"};
    for (const std::string& set : c.sets) args.insert(args.end(), {"--set", set});
    args.insert(args.end(), {"-e", "state"});
    const HostOutput run = host(args, GAME_LIBRARY);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(lastSceneField(run.out, c.field), c.value) << c.sets.front() << "\n" << run.out;
  }
}

// The request field names what waits on the SDK bridge: a video under its loading overlay (the level's start
// offer, placement 13), a purchase until its answer, also once its overlay has given up after 3 s (the in-level
// booster form's gift pack, product 10); nothing once answered.
TEST_F(HostRun, TheRequestFieldNamesTheVideoOrThePurchaseWaitingOnTheBridge) {
  struct Case {
    std::vector<std::string> args;
    const char* script;
    std::vector<std::string> requests;
  };
  const Case cases[] = {
      {{}, "video ok 5; level 37; wait 2.5; press taget_bg_l/offerButton; state; wait 3.5; state",
       {"video:13", "-"}},
      {{"--set", "grade_tool_1=true", "--set", "tool_1=0"},
       "buy ok 5; level 8; wait 6; booster 1; wait 2; press prop_layer/Button_3; state; wait 3.5; state; wait 2; state",
       {"purchase:10", "purchase:10", "-"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--quiet"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.insert(args.end(), {"-e", c.script});
    const HostOutput run = host(args, GAME_LIBRARY);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> requests;
    for (const std::string& line : linesStartingWith(run.out, "scene=")) {
      requests.push_back(lastSceneField(line + "\n", "request"));
    }
    EXPECT_EQ(requests, c.requests) << c.script << "\n" << run.out;
  }
}

// The game's day moves with clock: on a save whose wheel spun by video and whose daily and VIP rewards were taken
// on 17 May 2024, the first map shows the wheel's countdown and nothing opens by itself; a day later (on by
// seconds, or to a time) the next visit finds the wheel ready, its counter reset, and the daily reward due again
// (it opens). The network date follows the clock (netdate clock) or stays at the day netdate holds, which keeps
// the VIP reward taken.
TEST_F(HostRun, ClockMovesTheGamesDayAndNetdateHoldsTheNetworksDay) {
  struct Case {
    const char* moves;
    const char* vip;
  };
  const Case cases[] = {
      {"clock +86400", "2024138@2024139"},
      {"netdate 2024-05-17; clock 2024-05-18 09:00:00", "2024138@2024138"},
  };
  for (const Case& c : cases) {
    const std::string save = dir_ + "/day";
    std::filesystem::remove_all(save);
    std::filesystem::create_directories(save);
    writeFile("day/UserDefault.json", R"({"maxlevel": 40, "isOneComeOn1Level": false, "vision-2.9.6": false,
        "task_frist_tip": true, "Spin_Reward_Last_Date": 2024138, "Spin_Times": 100,
        "Daily_Reward_Last_Date": 2024138, "Vip_Reward_Last_Date": 2024138})");
    const HostOutput run = host({"--quiet", "--save", save, "--time", "2024-05-17 10:00:00", "--until-idle", "-e",
                                 "press playButton; wait 3; state; " + std::string(c.moves) +
                                     "; back; press playButton; wait 3; state"},
                                GAME_LIBRARY);
    ASSERT_EQ(run.exitCode, 0) << c.moves << run.err;
    const std::vector<std::string> scenes = linesStartingWith(run.out, "scene=");
    ASSERT_EQ(scenes.size(), 2u) << c.moves << run.out;
    const std::string before = scenes[0] + "\n";
    const std::string after = scenes[1] + "\n";
    EXPECT_EQ(lastSceneField(before, "popups"), "-") << before;
    EXPECT_TRUE(std::regex_match(lastSceneField(before, "wheel"), std::regex("4[0-9]:[0-9]{2}"))) << before;
    EXPECT_EQ(lastSceneField(before, "vip"), "2024138@2024138") << before;
    EXPECT_EQ(lastSceneField(after, "popups"), "10003") << c.moves << "\n" << after;
    EXPECT_EQ(lastSceneField(after, "wheel"), "ready") << after;
    EXPECT_EQ(lastSceneField(after, "spin").rfind("2024138@", 0), 0u) << after;
    EXPECT_LT(std::stoi(lastSceneField(after, "spin").substr(8)), 10) << "the counter starts again: " << after;
    EXPECT_EQ(lastSceneField(after, "vip"), c.vip) << c.moves << "\n" << after;
  }
}

// Level 40 of the sample levels is won by autoplay under --seed 1, and its candies of colour 2 count for the first
// collection task.
TEST_F(HostRun, SampleLevelFortyIsWonUnderSeedOneAndCountsForTheFirstTask) {
  const HostOutput run =
      host({"--quiet", "--seed", "1", "--set", "maxlevel=40", "-e", "level 40; autoplay; state"}, GAME_LIBRARY);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_CONTAINS(run.out, "host: autoplay: stopped after ");
  EXPECT_CONTAINS(run.out, " moves: the level is won\n");
  const std::regex counted("task=1:([0-9]+)/20\\+([0-9]+)");
  std::smatch task;
  const std::string field = "task=" + lastSceneField(run.out, "task");
  ASSERT_TRUE(std::regex_match(field, task, counted)) << run.out;
  EXPECT_GT(std::stoi(task[1]), 0);
  EXPECT_EQ(task[1], task[2]) << "counted in this level, not yet shown on a map";
}

}  // namespace
}  // namespace host
