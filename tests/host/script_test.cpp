// The host's script language: parsing (separators, comments, numbers, messages with lines), the expansion of
// commands into frames and inputs, and the neighbour rule of swap.
#include "Script.h"

#include <gtest/gtest.h>

namespace host {
namespace {

// Parses text that must be valid and returns its commands. It uses EXPECT because gtest's ASSERT
// macros need a function that returns void, so after a failure the caller still gets a list,
// perhaps an empty one. Callers that index a result of uncertain length check its size first.
std::vector<Command> parseOk(const std::string& text) {
  std::vector<Command> commands;
  std::string error;
  EXPECT_TRUE(parseScript(text, "-e", commands, error)) << error;
  return commands;
}

TEST(HostScript, SeparatorsCommentsAndLines) {
  const std::vector<Command> commands = parseOk("wait 1; dump\n# a comment; quit\n\n  log ;; frames 3 # tail\nquit");
  ASSERT_EQ(commands.size(), 5u);
  EXPECT_EQ(commands[0].kind, CommandKind::Wait);
  EXPECT_EQ(commands[0].line, 1);
  EXPECT_EQ(commands[1].kind, CommandKind::Dump);
  EXPECT_EQ(commands[2].kind, CommandKind::Log);
  // Comment lines and blank lines count too, so a message names the line as an editor shows it.
  EXPECT_EQ(commands[2].line, 4);
  EXPECT_EQ(commands[3].kind, CommandKind::Frames);
  EXPECT_EQ(commands[3].frames, 3);
  EXPECT_EQ(commands[4].kind, CommandKind::Quit);
  EXPECT_EQ(commands[4].line, 5);
}

TEST(HostScript, ArgumentsOfEachCommand) {
  const std::vector<Command> c =
      parseOk("touch 360 640.5; down 2 10 20; move 2 -5 1e2; up 2 0 0; drag 1 2 3 4; drag 1 2 3 4 0.5; back;"
              "background; foreground");
  // The count comes first and stops the test when it is wrong, as the lines below index up to
  // c[8].
  ASSERT_EQ(c.size(), 9u);
  EXPECT_EQ(c[0].kind, CommandKind::Touch);
  EXPECT_DOUBLE_EQ(c[0].x, 360);
  EXPECT_DOUBLE_EQ(c[0].y, 640.5);
  EXPECT_EQ(c[1].kind, CommandKind::Down);
  EXPECT_EQ(c[1].touchId, 2);
  // Coordinates may be negative or carry an exponent: "-5 1e2" is (-5, 100). Positions off the
  // screen are not the parser's concern.
  EXPECT_DOUBLE_EQ(c[2].x, -5);
  EXPECT_DOUBLE_EQ(c[2].y, 100);
  EXPECT_EQ(c[3].kind, CommandKind::Up);
  EXPECT_EQ(c[4].kind, CommandKind::Drag);
  EXPECT_DOUBLE_EQ(c[4].x2, 3);
  EXPECT_DOUBLE_EQ(c[4].y2, 4);
  // At 48 frames a second 0.2 s is 9.6 frames, rounded up to 10. The explicit 0.5 s of the next
  // command is 24 frames exactly.
  EXPECT_EQ(c[4].frames, 10);  // the default 0.2 s
  EXPECT_EQ(c[5].frames, 24);
  EXPECT_EQ(c[6].kind, CommandKind::Back);
  EXPECT_EQ(c[7].kind, CommandKind::Background);
  EXPECT_EQ(c[8].kind, CommandKind::Foreground);
}

TEST(HostScript, BoardCommandsTakeCellsSlotsAndMoveCounts) {
  // One row gives the text and the value of each argument field. Fields the command does not use
  // are expected to stay 0, which catches an argument stored in the wrong place, such as a booster
  // slot landing in moves.
  struct Case {
    const char* text;
    CommandKind kind;
    int column, row, column2, row2, slot, moves;
  };
  // Without a number, autoplay takes the limit itself, which is also the largest count accepted.
  // Slot 0 is a valid booster, so the slot alone cannot tell whether a booster was asked for; the
  // kind has to.
  const Case cases[] = {
      {"swap 2 3 2 4", CommandKind::Swap, 2, 3, 2, 4, 0, 0},
      // Cells outside any board parse: the running game refuses them, the script goes on.
      {"swap -1 0 99 100000", CommandKind::Swap, -1, 0, 99, 100000, 0, 0},
      {"tap 8 10", CommandKind::Tap, 8, 10, 0, 0, 0, 0},
      {"booster 0", CommandKind::Booster, 0, 0, 0, 0, 0, 0},
      {"booster 2", CommandKind::Booster, 0, 0, 0, 0, 2, 0},
      {"autoplay", CommandKind::Autoplay, 0, 0, 0, 0, 0, kAutoplayMoveLimit},
      {"autoplay 1", CommandKind::Autoplay, 0, 0, 0, 0, 0, 1},
      {"autoplay 500", CommandKind::Autoplay, 0, 0, 0, 0, 0, 500},
      {"state", CommandKind::State, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const std::vector<Command> commands = parseOk(c.text);
    // Stops before commands[0] is read from an empty list.
    ASSERT_EQ(commands.size(), 1u) << c.text;
    const Command& command = commands[0];
    EXPECT_EQ(command.kind, c.kind) << c.text;
    EXPECT_EQ(command.column, c.column) << c.text;
    EXPECT_EQ(command.row, c.row) << c.text;
    EXPECT_EQ(command.column2, c.column2) << c.text;
    EXPECT_EQ(command.row2, c.row2) << c.text;
    EXPECT_EQ(command.slot, c.slot) << c.text;
    EXPECT_EQ(command.moves, c.moves) << c.text;
  }
}

TEST(HostScript, NeighboursAreOneStepAcrossOrUpDown) {
  struct Case {
    int column1, row1, column2, row2;
    bool neighbours;
  };
  // Two cells are neighbours when one coordinate differs by exactly 1 and the other not at all, so
  // a diagonal step, the same cell and a distance of two all fail. The last row needs a difference
  // wider than 32 bits: 2147483647 - (-2147483648) is 4294967295, which would wrap to -1 and look
  // like one step.
  const Case cases[] = {
      {2, 3, 3, 3, true},   {2, 3, 1, 3, true},    {2, 3, 2, 4, true},  {2, 3, 2, 2, true},
      {2, 3, 2, 3, false},  {2, 3, 3, 4, false},   {2, 3, 4, 3, false}, {2, 3, 2, 5, false},
      {0, 0, -1, 0, true},  // the rule knows no board: outside is refused before it is asked
      {2147483647, 0, -2147483647 - 1, 0, false},  // no overflow into a difference of one
  };
  for (const Case& c : cases) {
    EXPECT_EQ(neighbourCells(c.column1, c.row1, c.column2, c.row2), c.neighbours)
        << c.column1 << "," << c.row1 << " " << c.column2 << "," << c.row2;
  }
}

TEST(HostScript, WaitRoundsUpToWholeFrames) {
  struct Case {
    double seconds;
    int frames;
  };
  // The count is seconds * 48, rounded up: 0.01 s is 0.48 and becomes 1 frame, 0.021 s is 1.008
  // and becomes 2. Exactly 1/48 s must stay at 1 and not be pushed to 2 by a rounding error. A
  // negative time gives 0, never a negative count.
  const Case cases[] = {{0, 0}, {1, 48}, {0.5, 24}, {0.01, 1}, {1.0 / 48, 1}, {0.021, 2}, {2.5, 120}, {-1, 0}};
  for (const Case& c : cases) EXPECT_EQ(framesFor(c.seconds), c.frames) << c.seconds;
}

TEST(HostScript, BadInputNamesSourceLineAndProblem) {
  // Each row is a script and the complete message expected for it, so a change of wording in the
  // parser has to be repeated here.
  struct Case {
    const char* text;
    const char* error;
  };
  // A message reads source, line, command, problem, and quotes the argument as typed. The number
  // of arguments is checked before their values: "login" fails on the count, while "login fail 5"
  // has an allowed count and fails on the combination. Names are case-sensitive. The frame limit
  // 4147200 is 86400 s * 48. 4294967296 is 2^32, which would turn into cell 0 if it were cut to 32
  // bits. "nan" and "inf" are refused although the C library's number parsing accepts them.
  const Case cases[] = {
      {"jump 1", "t.txt:1: unknown command 'jump'"},
      {"dump\n\nWAIT 1", "t.txt:3: unknown command 'WAIT'"},
      {"wait", "t.txt:1: wait: expected SECONDS, got 0 arguments"},
      {"wait 1 2", "t.txt:1: wait: expected SECONDS, got 2 arguments"},
      {"dump now", "t.txt:1: dump: expected no arguments, got 1 argument"},
      {"wait 1x", "t.txt:1: wait: malformed number '1x'"},
      {"wait nan", "t.txt:1: wait: malformed number 'nan'"},
      {"wait -1", "t.txt:1: wait: seconds must lie in 0..86400, got '-1'"},
      {"wait 1e9", "t.txt:1: wait: seconds must lie in 0..86400, got '1e9'"},
      {"frames 1.5", "t.txt:1: frames: expected a frame count 0..4147200, got '1.5'"},
      {"frames -1", "t.txt:1: frames: expected a frame count 0..4147200, got '-1'"},
      {"touch 1", "t.txt:1: touch: expected X Y, got 1 argument"},
      {"touch 1 inf", "t.txt:1: touch: malformed number 'inf'"},
      {"down a 1 2", "t.txt:1: down: expected a touch id 0..9, got 'a'"},
      {"move 10 1 2", "t.txt:1: move: expected a touch id 0..9, got '10'"},
      {"drag 1 2 3", "t.txt:1: drag: expected X1 Y1 X2 Y2 [SECONDS], got 3 arguments"},
      {"drag 1 2 3 4 -0.1", "t.txt:1: drag: seconds must lie in 0..86400, got '-0.1'"},
      {"level", "t.txt:1: level: expected N, got 0 arguments"},
      {"level one", "t.txt:1: level: expected a level number, got 'one'"},
      {"board 1", "t.txt:1: board: expected no arguments, got 1 argument"},
      {"swap 1 2 3", "t.txt:1: swap: expected C1 R1 C2 R2, got 3 arguments"},
      {"swap 1 2 3 4 5", "t.txt:1: swap: expected C1 R1 C2 R2, got 5 arguments"},
      {"swap 1 2 3 x", "t.txt:1: swap: expected a cell number, got 'x'"},
      {"swap 1.5 2 3 4", "t.txt:1: swap: expected a cell number, got '1.5'"},
      {"swap 1 2 3 4294967296", "t.txt:1: swap: expected a cell number, got '4294967296'"},
      {"tap 1", "t.txt:1: tap: expected C R, got 1 argument"},
      {"tap one 2", "t.txt:1: tap: expected a cell number, got 'one'"},
      {"booster", "t.txt:1: booster: expected K, got 0 arguments"},
      {"booster 3", "t.txt:1: booster: expected a booster slot 0..2, got '3'"},
      {"booster -1", "t.txt:1: booster: expected a booster slot 0..2, got '-1'"},
      {"autoplay 0", "t.txt:1: autoplay: expected a move count 1..500, got '0'"},
      {"autoplay 501", "t.txt:1: autoplay: expected a move count 1..500, got '501'"},
      {"autoplay 1 2", "t.txt:1: autoplay: expected [N], got 2 arguments"},
      {"video", "t.txt:1: video: expected ok|fail [DELAY], got 0 arguments"},
      {"video yes", "t.txt:1: video: expected ok or fail, got 'yes'"},
      {"buy ok -1", "t.txt:1: buy: seconds must lie in 0..86400, got '-1'"},
      {"buy ok 1 2", "t.txt:1: buy: expected ok|fail [DELAY], got 3 arguments"},
      {"press", "t.txt:1: press: expected NAME, got 0 arguments"},
      {"press a b", "t.txt:1: press: expected NAME, got 2 arguments"},
      {"netdate", "t.txt:1: netdate: expected none|clock|YYYY-MM-DD, got 0 arguments"},
      {"netdate off", "t.txt:1: netdate: expected clock, none or a day YYYY-MM-DD (from 1970 on), got 'off'"},
      {"netdate none 1", "t.txt:1: netdate: expected none|clock|YYYY-MM-DD, got 2 arguments"},
      {"netdate 2023-02-29", "t.txt:1: netdate: expected clock, none or a day YYYY-MM-DD (from 1970 on), got "
                             "'2023-02-29'"},
      {"netdate 1969-12-31", "t.txt:1: netdate: expected clock, none or a day YYYY-MM-DD (from 1970 on), got "
                             "'1969-12-31'"},
      {"netdate 2024-6-01", "t.txt:1: netdate: expected clock, none or a day YYYY-MM-DD (from 1970 on), got "
                            "'2024-6-01'"},
      // A clock's value is refused when it plays (HostScript.ClockTakesSecondsOnOrALocalTime); its count is not.
      {"clock", "t.txt:1: clock: expected +SECONDS|YYYY-MM-DD HH:MM:SS, got 0 arguments"},
      {"clock 2024-01-01 10:00:00 +5", "t.txt:1: clock: expected +SECONDS|YYYY-MM-DD HH:MM:SS, got 3 arguments"},
      {"state now", "t.txt:1: state: expected no arguments, got 1 argument"},
      {"scroll", "t.txt:1: scroll: expected DY [SECONDS], got 0 arguments"},
      {"scroll 1 2 3", "t.txt:1: scroll: expected DY [SECONDS], got 3 arguments"},
      {"scroll far", "t.txt:1: scroll: malformed number 'far'"},
      {"scroll 300 -1", "t.txt:1: scroll: seconds must lie in 0..86400, got '-1'"},
      {"scroll 300 soon", "t.txt:1: scroll: malformed number 'soon'"},
      {"login", "t.txt:1: login: expected ok ID|fail|cancel, got 0 arguments"},
      {"login ok", "t.txt:1: login: expected ok ID, fail or cancel, got 'ok'"},
      {"login fail 5", "t.txt:1: login: expected ok ID, fail or cancel, got 'fail 5'"},
      {"login yes 5", "t.txt:1: login: expected ok ID, fail or cancel, got 'yes 5'"},
      {"login ok 5 6", "t.txt:1: login: expected ok ID|fail|cancel, got 3 arguments"},
      {"cloud", "t.txt:1: cloud: expected first FILE|again FILE|none, got 0 arguments"},
      {"cloud first", "t.txt:1: cloud: expected first FILE, again FILE or none, got 'first'"},
      {"cloud none copy.json", "t.txt:1: cloud: expected first FILE, again FILE or none, got 'none copy.json'"},
      {"cloud later copy.json", "t.txt:1: cloud: expected first FILE, again FILE or none, got 'later copy.json'"},
  };
  for (const Case& c : cases) {
    // The list starts with one command from an earlier parse, so the size check below shows both
    // that a failed parse adds nothing and that it leaves what was there before.
    std::vector<Command> commands = parseOk("dump");
    std::string error;
    EXPECT_FALSE(parseScript(c.text, "t.txt", commands, error)) << c.text;
    EXPECT_EQ(error, c.error);
    // A script with a bad command adds nothing, not even its good commands before the bad one.
    EXPECT_EQ(commands.size(), 1u) << c.text;
  }
}

// A compact form of a step list: "D0@x,y" down, "M0@x,y" move, "U0@x,y" up, "F n" frames, names for the rest.
std::string describe(const std::vector<Step>& steps) {
  std::string text;
  for (const Step& s : steps) {
    // The separator goes before every step but the first, so the text has no trailing space to
    // allow for in the expected strings.
    if (!text.empty()) text += ' ';
    // Formats a touch step. %g drops trailing zeros, so 10.0 prints as "10", and it keeps six
    // significant digits, which hides tiny errors from spacing the moves. A test that needs the
    // exact value must read the step itself, as DefaultDragRunsTenMoveFrames does.
    auto at = [&s](const char* letter) {
      char buffer[64];
      std::snprintf(buffer, sizeof buffer, "%s%d@%g,%g", letter, s.touchId, s.x, s.y);
      return std::string(buffer);
    };
    // There is no default branch: a kind without a case of its own would add nothing but the
    // separator, so a new kind needs a case here before its expansion can be compared.
    switch (s.kind) {
      case Step::Kind::Frames: text += "F" + std::to_string(s.count); break;
      case Step::Kind::Down: text += at("D"); break;
      case Step::Kind::Move: text += at("M"); break;
      case Step::Kind::Up: text += at("U"); break;
      case Step::Kind::Back: text += "back"; break;
      case Step::Kind::Background: text += "bg"; break;
      case Step::Kind::Foreground: text += "fg"; break;
      case Step::Kind::Dump: text += "dump"; break;
      case Step::Kind::Log: text += "log"; break;
      case Step::Kind::Quit: text += "quit"; break;
      case Step::Kind::Level: text += "level" + std::to_string(s.count); break;
      case Step::Kind::Board: text += "board"; break;
      // Swap and tap steps still hold cells, not points, so they print their cell numbers in place
      // of a touch position.
      case Step::Kind::Swap:
        text += "swap" + std::to_string(s.column) + "," + std::to_string(s.row) + ">" + std::to_string(s.column2) +
                "," + std::to_string(s.row2);
        break;
      case Step::Kind::Tap: text += "tap" + std::to_string(s.column) + "," + std::to_string(s.row); break;
      case Step::Kind::Booster: text += "booster" + std::to_string(s.count); break;
      case Step::Kind::Autoplay: text += "autoplay" + std::to_string(s.count); break;
      case Step::Kind::State: text += "state"; break;
      case Step::Kind::Video:
      // Both kinds use the same two fields, the outcome in ok and the delay in seconds, so only
      // the word in front differs.
      case Step::Kind::Buy: {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%s-%s@%g", s.kind == Step::Kind::Video ? "video" : "buy",
                      s.ok ? "ok" : "fail", s.seconds);
        text += buffer;
        break;
      }
      // The line is printed because a press step carries it along from its command.
      case Step::Kind::Press: text += "press:" + s.name + "@line" + std::to_string(s.line); break;
      case Step::Kind::NetDate:
        // A dateStamp other than 0 means a fixed day and wins. Only when it is 0 does ok decide
        // between the clock and no date. The stamp is year * 1000 + day of the year: 2024-06-01 is
        // day 31 + 29 + 31 + 30 + 31 + 1 = 153, which gives 2024153.
        text += std::string("netdate-") + (s.dateStamp != 0 ? std::to_string(s.dateStamp) : s.ok ? "clock" : "none");
        break;
      case Step::Kind::Clock:
        // The refusal must be looked at first. A refused clock keeps its default values, with
        // relative false and all time fields 0, and would otherwise print as a local time of
        // zeros.
        if (!s.refusal.empty()) {
          text += "clock!" + s.name;
        } else if (s.clock.relative) {
          text += "clock+" + std::to_string(s.clock.seconds);
        } else {
          char buffer[64];
          std::snprintf(buffer, sizeof buffer, "clock@%04d-%02d-%02d,%02d:%02d:%02d", s.clock.time.year,
                        s.clock.time.month, s.clock.time.day, s.clock.time.hour, s.clock.time.minute,
                        s.clock.time.second);
          text += buffer;
        }
        break;
      case Step::Kind::Login:
        text += std::string("login-") +
                (s.login == LoginAnswer::Ok ? "ok:" + s.name : s.login == LoginAnswer::Fail ? "fail" : "cancel");
        break;
      case Step::Kind::Cloud:
        // None is told apart first because it has no file. The other two answers share name for
        // the path and differ only in the prefix.
        text += std::string("cloud-") +
                (s.cloud == CloudAnswer::None ? "none" : (s.cloud == CloudAnswer::First ? "first:" : "again:") + s.name);
        break;
      case Step::Kind::Scroll: {
        char buffer[64];
        // A scroll keeps its distance in y and its number of frames in count. It is not yet a list
        // of touches, as those depend on the size of the screen.
        std::snprintf(buffer, sizeof buffer, "scroll%g/F%d", s.y, s.count);
        text += buffer;
        break;
      }
    }
  }
  return text;
}

TEST(HostScript, CommandsExpandIntoInputsAndFrames) {
  struct Case {
    const char* command;
    const char* steps;
  };
  // Commands that feed the game input or open a level are followed by F1, so the game runs a frame
  // on them before the next command; a touch has one frame down and one after the release.
  // Commands that only report, change an outside answer or switch between background and
  // foreground add no frame. For the short drag, 0.0833 s * 48 = 3.998 rounds up to 4 moves, each
  // a quarter of the way: (10,-5), (20,-10), (30,-15), (40,-20).
  const Case cases[] = {
      {"wait 0.5", "F24"},
      {"frames 3", "F3"},
      {"touch 10 20", "D0@10,20 F1 U0@10,20 F1"},
      {"down 3 1 2", "D3@1,2 F1"},
      {"move 3 1 2", "M3@1,2 F1"},
      {"up 3 1 2", "U3@1,2 F1"},
      {"back", "back F1"},
      {"background", "bg"},
      {"foreground", "fg"},
      {"dump", "dump"},
      {"log", "log"},
      {"quit", "quit"},
      {"level 16", "level16 F1"},
      {"board", "board"},
      // Where the cells lie only the running game knows: the session turns these into a drag or a touch.
      {"swap 1 2 1 3", "swap1,2>1,3"},
      {"tap 3 4", "tap3,4"},
      {"booster 2", "booster2"},
      {"autoplay", "autoplay500"},
      {"autoplay 3", "autoplay3"},
      {"state", "state"},
      // The Java side's answers change, no frame runs; the default delay is half a second.
      {"video ok", "video-ok@0.5"},
      {"video fail 5", "video-fail@5"},
      {"buy fail", "buy-fail@0.5"},
      {"buy ok 0", "buy-ok@0"},
      {"netdate none", "netdate-none"},
      {"netdate clock", "netdate-clock"},
      {"netdate 2024-06-01", "netdate-2024153"},
      {"clock +3600", "clock+3600"},
      {"clock 2024-12-31 23:59:50", "clock@2024-12-31,23:59:50"},
      {"clock 2024-02-30 10:00:00", "clock!2024-02-30 10:00:00"},
      // The Facebook plug-in's answers change, no frame runs; the file is read when the step plays.
      {"login ok 77", "login-ok:77"},
      {"login fail", "login-fail"},
      {"login cancel", "login-cancel"},
      {"cloud first saves/copy.json", "cloud-first:saves/copy.json"},
      {"cloud again missing.json", "cloud-again:missing.json"},
      {"cloud none", "cloud-none"},
      // Where the node lies only the running game knows.
      {"press Button_3", "press:Button_3@line1"},
      {"press fuhuo_layer/Button_2", "press:fuhuo_layer/Button_2@line1"},
      // Four frames of moves: evenly spaced, the last exactly at the end point.
      {"drag 0 0 40 -20 0.0833", "D0@0,0 F1 M0@10,-5 F1 M0@20,-10 F1 M0@30,-15 F1 M0@40,-20 F1 U0@40,-20 F1"},
      // A drag of no time still moves once.
      {"drag 1 1 5 5 0", "D0@1,1 F1 M0@5,5 F1 U0@5,5 F1"},
      // Where the screen's middle lies the session knows; a scroll carries its DY and its frames.
      {"scroll 300", "scroll300/F10"},
      {"scroll -120.5 0.5", "scroll-120.5/F24"},
      {"scroll 0 0", "scroll0/F0"},
  };
  for (const Case& c : cases) {
    const std::vector<Command> commands = parseOk(c.command);
    // Every row is a single command on a single line, which is also why the press rows end in
    // "@line1".
    ASSERT_EQ(commands.size(), 1u) << c.command;
    EXPECT_EQ(describe(expandCommand(commands[0])), c.steps) << c.command;
  }
}

// The session plays a swap and a tap with these, so they must be the drag's and the touch's own steps.
TEST(HostScript, SwapsAndTapsUseTheStepsOfDragAndTouch) {
  // One side calls the helper directly, the other goes through the parser and the expansion. The
  // drag gives no time, so the helper has to be handed the default duration, turned into frames,
  // to match.
  EXPECT_EQ(describe(dragSteps(10, 20, 70, 20, framesFor(kDefaultDragSeconds))),
            describe(expandCommand(parseOk("drag 10 20 70 20")[0])));
  EXPECT_EQ(describe(touchSteps(5, 6)), describe(expandCommand(parseOk("touch 5 6")[0])));
}

// A scroll drags finger 0 straight up or down through the middle: a positive DY moves it down the screen.
TEST(HostScript, ScrollDragsThroughTheMiddle) {
  struct Case {
    // The screen size, the signed distance and the number of move frames, as scrollSteps takes
    // them.
    double width, height, dy;
    int frames;
    const char* steps;
  };
  // The finger starts at the middle plus half of dy and ends at the middle minus half of it. With
  // height 1280 and dy 400 that is 640 + 200 = 840 down to 640 - 200 = 440, so it travels 400
  // points in all and passes the middle halfway. A negative dy swaps the two ends. Zero frames
  // still give one move, as for a drag of no time.
  const Case cases[] = {
      {720, 1280, 400, 2, "D0@360,840 F1 M0@360,640 F1 M0@360,440 F1 U0@360,440 F1"},
      {720, 1280, -400, 2, "D0@360,440 F1 M0@360,640 F1 M0@360,840 F1 U0@360,840 F1"},
      {640, 960, 100, 1, "D0@320,530 F1 M0@320,430 F1 U0@320,430 F1"},
      {720, 1280, 0, 0, "D0@360,640 F1 M0@360,640 F1 U0@360,640 F1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(describe(scrollSteps(c.width, c.height, c.dy, c.frames)), c.steps) << c.dy;
    // The literal strings above pin down the numbers; this second check ties scrollSteps to
    // dragSteps, so a change to the pattern of a drag cannot leave scrolling behind.
    EXPECT_EQ(describe(scrollSteps(c.width, c.height, c.dy, c.frames)),
              describe(dragSteps(c.width / 2, c.height / 2 + c.dy / 2, c.width / 2, c.height / 2 - c.dy / 2, c.frames)))
        << "a scroll is a drag";
  }
  // The parser stores the distance in dy and turns the missing duration into frames at once.
  const Command scroll = parseOk("scroll 250")[0];
  EXPECT_EQ(scroll.kind, CommandKind::Scroll);
  EXPECT_DOUBLE_EQ(scroll.dy, 250);
  EXPECT_EQ(scroll.frames, framesFor(kDefaultDragSeconds)) << "as long as a drag by default";
}

// clock takes whole seconds on from now ("+SECONDS") or a local time; anything else is kept with the reason it is
// refused for when it plays, so that the script goes on past it.
TEST(HostScript, ClockTakesSecondsOnOrALocalTime) {
  // Built from the constant so that the message follows the limit. The rows below spell the limit
  // out as 3162240000 and 3162240001, so they have to be edited if it changes.
  const std::string seconds = "expected +SECONDS, whole seconds 0.." + std::to_string(kMaxClockJumpSeconds);
  const std::string time = "expected +SECONDS or a local time YYYY-MM-DD HH:MM:SS (from 1970 on)";
  struct Case {
    const char* text;
    // Tells which of the next two lines of fields counts: seconds when true, the date and time
    // when false. The other group stays 0.
    bool relative;
    // The largest jump, 3162240000, does not fit into a signed 32-bit integer.
    long long seconds;
    int year, month, day, hour, minute, second;
    std::string refusal;  // "" when the jump is made
  };
  // A leading "+" alone decides which form is expected, and with it which refusal is given: "+-5"
  // gets the message about seconds, "-5" the one about a local time. After the plus only plain
  // digits pass, with no second sign, fraction or unit. A local time needs both parts and a real
  // day, so 2023-02-29 fails while 2024-02-29 passes in a leap year. Hours end at 23, and the
  // earliest time is the first second of 1970.
  const Case cases[] = {
      {"+0", true, 0, 0, 0, 0, 0, 0, 0, ""},
      {"+86400", true, 86400, 0, 0, 0, 0, 0, 0, ""},
      {"+3162240000", true, kMaxClockJumpSeconds, 0, 0, 0, 0, 0, 0, ""},
      {"2024-02-29 23:59:59", false, 0, 2024, 2, 29, 23, 59, 59, ""},
      {"1970-01-01 00:00:00", false, 0, 1970, 1, 1, 0, 0, 0, ""},
      {"+3162240001", false, 0, 0, 0, 0, 0, 0, 0, seconds},
      {"+1.5", false, 0, 0, 0, 0, 0, 0, 0, seconds},
      {"+-5", false, 0, 0, 0, 0, 0, 0, 0, seconds},
      {"++5", false, 0, 0, 0, 0, 0, 0, 0, seconds},
      {"+", false, 0, 0, 0, 0, 0, 0, 0, seconds},
      {"+1h", false, 0, 0, 0, 0, 0, 0, 0, seconds},
      {"5", false, 0, 0, 0, 0, 0, 0, 0, time},
      {"-5", false, 0, 0, 0, 0, 0, 0, 0, time},
      {"tomorrow", false, 0, 0, 0, 0, 0, 0, 0, time},
      {"2024-05-17", false, 0, 0, 0, 0, 0, 0, 0, time},
      {"2023-02-29 10:00:00", false, 0, 0, 0, 0, 0, 0, 0, time},
      {"2024-05-17 24:00:00", false, 0, 0, 0, 0, 0, 0, 0, time},
      {"1969-12-31 23:59:59", false, 0, 0, 0, 0, 0, 0, 0, time},
  };
  for (const Case& c : cases) {
    // parseOk is right even for the refused rows: a bad clock value is no parse error, and the
    // command is kept with its reason.
    const std::vector<Command> commands = parseOk(std::string("clock ") + c.text);
    ASSERT_EQ(commands.size(), 1u) << c.text;
    const Command& clock = commands[0];
    EXPECT_EQ(clock.kind, CommandKind::Clock);
    EXPECT_EQ(clock.name, c.text) << "the arguments as given, for the refusal's line";
    // An empty refusal means the jump will be made. For refused rows the checks below also show
    // that no half-parsed value stays in the command.
    EXPECT_EQ(clock.refusal, c.refusal) << c.text;
    EXPECT_EQ(clock.clock.relative, c.relative) << c.text;
    EXPECT_EQ(clock.clock.seconds, c.seconds) << c.text;
    const LocalTime& t = clock.clock.time;
    // Comparing the six fields as one list makes a failure print the whole expected and actual
    // time together.
    EXPECT_EQ(std::vector<int>({t.year, t.month, t.day, t.hour, t.minute, t.second}),
              std::vector<int>({c.year, c.month, c.day, c.hour, c.minute, c.second}))
        << c.text;
  }
}

TEST(HostScript, DefaultDragRunsTenMoveFrames) {
  // No duration is given, so the default of 0.2 s applies: 9.6 frames, rounded up to 10.
  const std::vector<Step> steps = expandCommand(parseOk("drag 0 0 100 0")[0]);
  int moves = 0;
  // Counts the moves only; the frames between them and the closing release are left out.
  for (const Step& s : steps) moves += s.kind == Step::Kind::Move ? 1 : 0;
  EXPECT_EQ(moves, 10);
  // A drag ends with move, frame, up, frame, so the last move is the fourth step from the end.
  ASSERT_EQ(steps[steps.size() - 4].kind, Step::Kind::Move);
  // Read from the step and not from the text of describe, whose six digits could hide a small miss
  // of the end point.
  EXPECT_DOUBLE_EQ(steps[steps.size() - 4].x, 100);
}

}  // namespace
}  // namespace host
