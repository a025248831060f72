// The host's script language: commands separated by ';' or new lines, '#' starting a comment to the end of the
// line. Parsing checks every command and number before anything runs; expansion turns a command into the
// frames and inputs the session performs. Both are pure, so their rules are table-tested.
#pragma once

#include <string>
#include <vector>

namespace host {

// Virtual time of one frame, seconds.
constexpr double kFrameSeconds = 1.0 / 48.0;
// The longest wait a script may ask for (one day of game time), so a typo cannot hang the host.
constexpr double kMaxWaitSeconds = 86400.0;
// Highest touch id accepted (ten fingers).
constexpr int kMaxTouchId = 9;
// How long a drag takes when the script gives no duration, seconds.
constexpr double kDefaultDragSeconds = 0.2;

enum class CommandKind {
  Wait, Frames, Touch, Down, Move, Up, Drag, Back, Background, Foreground, Dump, Log, Quit, Level, Board
};

// One parsed command. Unused fields stay zero.
struct Command {
  CommandKind kind = CommandKind::Dump;
  int line = 0;          // 1-based line in its source, for messages
  int frames = 0;        // Wait, Frames, Drag: frames of 1/48 s
  int touchId = 0;       // Down, Move, Up
  double x = 0, y = 0;   // design points, origin bottom-left (the start for Drag)
  double x2 = 0, y2 = 0;  // Drag: the end point
  int level = 0;         // Level: the level to open
};

// Parses `text` (its messages name `sourceName`, e.g. "-e" or the file path) and appends its commands to `out`.
// False with `error` = "<source>:<line>: <problem>" at the first bad command; `out` is then unchanged.
bool parseScript(const std::string& text, const std::string& sourceName, std::vector<Command>& out,
                 std::string& error);

// Frames needed for `seconds` of virtual time: rounded up, so any positive wait runs at least one frame.
int framesFor(double seconds);

// One thing the session does: inject an input, run frames, or print.
struct Step {
  enum class Kind { Frames, Down, Move, Up, Back, Background, Foreground, Dump, Log, Quit, Level, Board };
  Kind kind = Kind::Frames;
  int count = 0;        // Frames: how many; Level: the level
  int touchId = 0;      // Down, Move, Up
  double x = 0, y = 0;  // Down, Move, Up: design points
};

// The steps of one command. Every input is followed by one frame so that the game has handled it before the
// next command (inputs reach the game through its main-thread queue, drained at the start of a frame): touch is
// down, frame, up, frame; drag is down, frame, then one move and frame per frame of its duration ending exactly
// at the end point, then up, frame; level opens the level, then one frame shows it. background, foreground,
// dump, log, board and quit run no frame.
std::vector<Step> expandCommand(const Command& command);

}  // namespace host
