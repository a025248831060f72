// The host's script language: commands separated by ';' or new lines, '#' starting a comment to the end of the
// line. Parsing checks every command and number before anything runs; expansion turns a command into the
// frames and inputs the session performs. Both are pure, so their rules are table-tested.
#pragma once

#include <string>
#include <vector>

#include "Options.h"

namespace host {

// Virtual time of one frame, seconds.
constexpr double kFrameSeconds = 1.0 / 48.0;
// The longest wait a script may ask for (one day of game time), so a typo cannot hang the host.
constexpr double kMaxWaitSeconds = 86400.0;
// Highest touch id accepted (ten fingers).
constexpr int kMaxTouchId = 9;
// How long a drag takes when the script gives no duration, seconds.
constexpr double kDefaultDragSeconds = 0.2;
// In-level booster slots (the booster bar's three buttons).
constexpr int kBoosterSlots = 3;
// The most moves one autoplay plays; also its count when the script gives none.
constexpr int kAutoplayMoveLimit = 500;
// How long the host's Java side takes to answer a video or a purchase when the script gives no delay, seconds;
// com/tolvane/TolvaneSdk.java starts with the same delay (videoDelay, purchaseDelay) before any command.
constexpr double kDefaultAnswerSeconds = 0.5;
// How long autoplay waits for the game to take input again before it gives up, seconds of game time: a move whose
// cascades keep making and firing specials can run for half a minute and more.
constexpr double kAutoplayWaitSeconds = 120.0;
// The farthest `clock +SECONDS` moves the game's clock on at once: a hundred years.
constexpr long long kMaxClockJumpSeconds = 100LL * 366 * 86400;

// Where `clock` moves the game's clock: on by so many seconds from now, or to a local time.
struct ClockJump {
  bool relative = false;
  long long seconds = 0;  // relative: the seconds forward, 0..kMaxClockJumpSeconds
  LocalTime time;         // otherwise: the local time the clock jumps to
};

// Reads the arguments of `clock`, "+SECONDS" (whole seconds) or "YYYY-MM-DD HH:MM:SS"; false with `why` set to the
// problem ("expected +SECONDS or YYYY-MM-DD HH:MM:SS") when they are malformed or out of range.
bool parseClockJump(const std::string& text, ClockJump& out, std::string& why);

// How the host's Facebook plug-in answers the logins from now on (`login`): "success" with the user id, a
// failure, or a cancelled login. The values are the plug-in class's (FacebookPlugin.LOGIN_OK, _FAIL, _CANCEL).
enum class LoginAnswer { Ok = 0, Fail = 1, Cancel = 2 };
// How it answers the game's requests for the cloud copy from now on (`cloud`): not at all, or with a file's text as
// the first link of the account (event 10086) or a later one (event 10087). The values are the plug-in class's
// (FacebookPlugin.CLOUD_NONE, _FIRST, _AGAIN).
enum class CloudAnswer { None = 0, First = 1, Again = 2 };
// The words of `cloud` for each CloudAnswer, in its order.
constexpr const char* kCloudWords[] = {"none", "first", "again"};

enum class CommandKind {
  Wait, Frames, Touch, Down, Move, Up, Drag, Scroll, Back, Background, Foreground, Dump, Log, Quit, Level, Board,
  Swap, Tap, Booster, Autoplay, State, Video, Buy, Press, NetDate, Clock, Login, Cloud
};

// One parsed command. Unused fields stay zero.
struct Command {
  CommandKind kind = CommandKind::Dump;
  int line = 0;          // 1-based line in its source, for messages
  int frames = 0;        // Wait, Frames, Drag, Scroll: frames of 1/48 s
  int touchId = 0;       // Down, Move, Up
  double x = 0, y = 0;   // design points, origin bottom-left (the start for Drag)
  double x2 = 0, y2 = 0;  // Drag: the end point
  double dy = 0;          // Scroll: design points the finger moves down (negative: up)
  int level = 0;         // Level: the level to open
  int column = 0, row = 0;    // Swap, Tap: the (first) cell, as the board text counts (row 0 at the bottom)
  int column2 = 0, row2 = 0;  // Swap: the neighbour the tile moves to
  int slot = 0;               // Booster: 0..kBoosterSlots-1
  int moves = 0;              // Autoplay: the most moves to play
  bool ok = false;            // Video, Buy: the Java side answers with success; NetDate: it answers at all
  double seconds = 0;         // Video, Buy: how long the Java side takes to answer
  std::string name;           // Press: the node's name or path ("A/B"); Clock: the arguments as given; Login: the
                              // user id (Ok); Cloud: the file whose text answers (First, Again)
  int dateStamp = 0;          // NetDate: the day stamp every answer holds to; 0 for clock and none
  LoginAnswer login = LoginAnswer::Ok;    // Login
  CloudAnswer cloud = CloudAnswer::None;  // Cloud
  ClockJump clock;            // Clock: where the clock jumps (when `refusal` is empty)
  std::string refusal;        // Clock: why the jump cannot be made ("" when it can): refused when it plays
};

// Parses `text` (its messages name `sourceName`, e.g. "-e" or the file path) and appends its commands to `out`.
// False with `error` = "<source>:<line>: <problem>" at the first bad command; `out` is then unchanged.
bool parseScript(const std::string& text, const std::string& sourceName, std::vector<Command>& out,
                 std::string& error);

// Frames needed for `seconds` of virtual time: rounded up, so any positive wait runs at least one frame.
int framesFor(double seconds);

// Every command with its arguments ("wait SECONDS", "swap C1 R1 C2 R2", ...), in the grammar's order.
std::vector<std::string> commandForms();

// True when two cells are next to each other across or up/down (not diagonally, not the same cell).
bool neighbourCells(int column1, int row1, int column2, int row2);

// One thing the session does: inject an input, run frames, or print.
struct Step {
  enum class Kind {
    Frames, Down, Move, Up, Back, Background, Foreground, Dump, Log, Quit, Level, Board,
    Swap, Tap, Booster, Autoplay, State, Video, Buy, Press, Scroll, NetDate, Clock, Login, Cloud
  };
  Kind kind = Kind::Frames;
  int count = 0;        // Frames, Scroll: how many; Level: the level; Booster: the slot; Autoplay: the most moves
  int touchId = 0;      // Down, Move, Up
  double x = 0, y = 0;  // Down, Move, Up: design points; Scroll: y is the command's DY
  int column = 0, row = 0, column2 = 0, row2 = 0;  // Swap, Tap: cells (Tap uses the first)
  bool ok = false;      // Video, Buy: answer with success; NetDate: answer the date requests
  double seconds = 0;   // Video, Buy: the answer's delay
  std::string name;     // Press: the node's name or path; Clock: the command's arguments as given; Login: the
                        // user id; Cloud: the file, read when the step plays
  int line = 0;         // Press: the script line, for its error
  int dateStamp = 0;    // NetDate: the day held (0: the clock's day, or none)
  ClockJump clock;      // Clock: where the clock jumps
  std::string refusal;  // Clock: why it does not jump ("" when it does)
  LoginAnswer login = LoginAnswer::Ok;    // Login
  CloudAnswer cloud = CloudAnswer::None;  // Cloud
};

// The steps of one command. Every input is followed by one frame so that the game has handled it before the
// next command (inputs reach the game through its main-thread queue, drained at the start of a frame): touch is
// down, frame, up, frame; drag is down, frame, then one move and frame per frame of its duration ending exactly
// at the end point, then up, frame; level opens the level, then one frame shows it. background, foreground,
// dump, log, board, state, video, buy, netdate, clock, login, cloud and quit run no frame. swap, tap, booster, autoplay and press stay
// one step each: whether they can be played and where their cells or nodes lie on the screen only the running
// game can say, so the session plays them (a drag or a touch of dragSteps, touchSteps; a booster selected and one
// frame), or refuses them and runs no frame. scroll stays one step too: the session knows the design size it
// drags through (scrollSteps).
std::vector<Step> expandCommand(const Command& command);

// The steps of a drag of finger 0 from (x1, y1) to (x2, y2), design points, over `frames` moves.
std::vector<Step> dragSteps(double x1, double y1, double x2, double y2, int frames);

// The steps of a vertical drag of finger 0 by `dy` design points through the middle of a design area of
// `width` x `height` points, over `frames` moves: from (width/2, height/2 + dy/2) to (width/2, height/2 - dy/2),
// so a positive `dy` moves the finger down.
std::vector<Step> scrollSteps(double width, double height, double dy, int frames);

// The steps of a tap of finger 0 at (x, y), design points.
std::vector<Step> touchSteps(double x, double y);

}  // namespace host
