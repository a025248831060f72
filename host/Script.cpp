// The script parser and the expansion of commands into frames and inputs.
#include "Script.h"

#include <climits>
#include <cmath>
#include <sstream>

#include "Numbers.h"

namespace host {
namespace {

struct Grammar {
  const char* name;
  CommandKind kind;
  int minArgs, maxArgs;
  const char* usage;  // argument names, for messages
};

constexpr Grammar kGrammar[] = {
    {"wait", CommandKind::Wait, 1, 1, "SECONDS"},
    {"frames", CommandKind::Frames, 1, 1, "N"},
    {"touch", CommandKind::Touch, 2, 2, "X Y"},
    {"down", CommandKind::Down, 3, 3, "ID X Y"},
    {"move", CommandKind::Move, 3, 3, "ID X Y"},
    {"up", CommandKind::Up, 3, 3, "ID X Y"},
    {"drag", CommandKind::Drag, 4, 5, "X1 Y1 X2 Y2 [SECONDS]"},
    {"back", CommandKind::Back, 0, 0, ""},
    {"background", CommandKind::Background, 0, 0, ""},
    {"foreground", CommandKind::Foreground, 0, 0, ""},
    {"dump", CommandKind::Dump, 0, 0, ""},
    {"log", CommandKind::Log, 0, 0, ""},
    {"quit", CommandKind::Quit, 0, 0, ""},
    {"level", CommandKind::Level, 1, 1, "N"},
    {"board", CommandKind::Board, 0, 0, ""},
};

const Grammar* findGrammar(const std::string& name) {
  for (const Grammar& g : kGrammar) {
    if (name == g.name) return &g;
  }
  return nullptr;
}

std::vector<std::string> tokenize(const std::string& statement) {
  std::vector<std::string> tokens;
  std::istringstream in(statement);
  std::string token;
  while (in >> token) tokens.push_back(token);
  return tokens;
}

// Reads one command's arguments into `command`; false with `problem` set when one is malformed.
class ArgumentReader {
 public:
  ArgumentReader(const std::string& commandName, const std::vector<std::string>& tokens)
      : name_(commandName), tokens_(tokens) {}

  bool coordinate(size_t index, double& out) {
    if (parseReal(tokens_[index], out)) return true;
    problem = name_ + ": malformed number '" + tokens_[index] + "'";
    return false;
  }

  bool seconds(size_t index, int& frames) {
    double value = 0;
    if (!parseReal(tokens_[index], value)) {
      problem = name_ + ": malformed number '" + tokens_[index] + "'";
      return false;
    }
    if (value < 0 || value > kMaxWaitSeconds) {
      problem = name_ + ": seconds must lie in 0.." + std::to_string(static_cast<int>(kMaxWaitSeconds)) +
                ", got '" + tokens_[index] + "'";
      return false;
    }
    frames = framesFor(value);
    return true;
  }

  bool frameCount(size_t index, int& frames) {
    const long long maxFrames = static_cast<long long>(kMaxWaitSeconds / kFrameSeconds);
    long long value = 0;
    if (!parseInteger(tokens_[index], 0, maxFrames, value)) {
      problem = name_ + ": expected a frame count 0.." + std::to_string(maxFrames) + ", got '" + tokens_[index] + "'";
      return false;
    }
    frames = static_cast<int>(value);
    return true;
  }

  bool levelNumber(size_t index, int& level) {
    long long value = 0;
    if (!parseInteger(tokens_[index], INT_MIN, INT_MAX, value)) {
      problem = name_ + ": expected a level number, got '" + tokens_[index] + "'";
      return false;
    }
    level = static_cast<int>(value);
    return true;
  }

  bool touchId(size_t index, int& id) {
    long long value = 0;
    if (!parseInteger(tokens_[index], 0, kMaxTouchId, value)) {
      problem = name_ + ": expected a touch id 0.." + std::to_string(kMaxTouchId) + ", got '" + tokens_[index] + "'";
      return false;
    }
    id = static_cast<int>(value);
    return true;
  }

  std::string problem;

 private:
  const std::string& name_;
  const std::vector<std::string>& tokens_;
};

bool parseStatement(const std::vector<std::string>& tokens, Command& command, std::string& problem) {
  const Grammar* grammar = findGrammar(tokens[0]);
  if (!grammar) {
    problem = "unknown command '" + tokens[0] + "'";
    return false;
  }
  const int argCount = static_cast<int>(tokens.size()) - 1;
  if (argCount < grammar->minArgs || argCount > grammar->maxArgs) {
    problem = std::string(grammar->name) + ": expected " +
              (grammar->maxArgs == 0 ? std::string("no arguments") : std::string(grammar->usage)) + ", got " +
              std::to_string(argCount) + " argument" + (argCount == 1 ? "" : "s");
    return false;
  }
  command.kind = grammar->kind;
  ArgumentReader read(tokens[0], tokens);
  bool ok = true;
  switch (grammar->kind) {
    case CommandKind::Wait:
      ok = read.seconds(1, command.frames);
      break;
    case CommandKind::Frames:
      ok = read.frameCount(1, command.frames);
      break;
    case CommandKind::Touch:
      ok = read.coordinate(1, command.x) && read.coordinate(2, command.y);
      break;
    case CommandKind::Down:
    case CommandKind::Move:
    case CommandKind::Up:
      ok = read.touchId(1, command.touchId) && read.coordinate(2, command.x) && read.coordinate(3, command.y);
      break;
    case CommandKind::Drag:
      ok = read.coordinate(1, command.x) && read.coordinate(2, command.y) && read.coordinate(3, command.x2) &&
           read.coordinate(4, command.y2);
      if (ok) {
        command.frames = framesFor(kDefaultDragSeconds);
        if (argCount == 5) ok = read.seconds(5, command.frames);
      }
      break;
    case CommandKind::Level:
      ok = read.levelNumber(1, command.level);
      break;
    case CommandKind::Back:
    case CommandKind::Background:
    case CommandKind::Foreground:
    case CommandKind::Dump:
    case CommandKind::Log:
    case CommandKind::Quit:
    case CommandKind::Board:
      break;
  }
  if (!ok) problem = read.problem;
  return ok;
}

}  // namespace

int framesFor(double seconds) {
  if (!(seconds > 0)) return 0;
  // The small slack keeps exact multiples (1 s = 48 frames) from rounding up through floating-point noise.
  return static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-6));
}

bool parseScript(const std::string& text, const std::string& sourceName, std::vector<Command>& out,
                 std::string& error) {
  std::vector<Command> parsed;
  std::istringstream lines(text);
  std::string line;
  int lineNumber = 0;
  while (std::getline(lines, line)) {
    ++lineNumber;
    const size_t comment = line.find('#');
    if (comment != std::string::npos) line.erase(comment);
    std::istringstream statements(line);
    std::string statement;
    while (std::getline(statements, statement, ';')) {
      const std::vector<std::string> tokens = tokenize(statement);
      if (tokens.empty()) continue;
      Command command;
      command.line = lineNumber;
      std::string problem;
      if (!parseStatement(tokens, command, problem)) {
        error = sourceName + ":" + std::to_string(lineNumber) + ": " + problem;
        return false;
      }
      parsed.push_back(command);
    }
  }
  out.insert(out.end(), parsed.begin(), parsed.end());
  return true;
}

std::vector<Step> expandCommand(const Command& command) {
  auto input = [](Step::Kind kind, int id, double x, double y) {
    Step step;
    step.kind = kind;
    step.touchId = id;
    step.x = x;
    step.y = y;
    return step;
  };
  auto frames = [](int count) {
    Step step;
    step.count = count;
    return step;
  };
  auto bare = [](Step::Kind kind) {
    Step step;
    step.kind = kind;
    return step;
  };
  switch (command.kind) {
    case CommandKind::Wait:
    case CommandKind::Frames:
      return {frames(command.frames)};
    case CommandKind::Touch:
      return {input(Step::Kind::Down, 0, command.x, command.y), frames(1),
              input(Step::Kind::Up, 0, command.x, command.y), frames(1)};
    case CommandKind::Down:
      return {input(Step::Kind::Down, command.touchId, command.x, command.y), frames(1)};
    case CommandKind::Move:
      return {input(Step::Kind::Move, command.touchId, command.x, command.y), frames(1)};
    case CommandKind::Up:
      return {input(Step::Kind::Up, command.touchId, command.x, command.y), frames(1)};
    case CommandKind::Drag: {
      std::vector<Step> steps = {input(Step::Kind::Down, 0, command.x, command.y), frames(1)};
      // A zero-length drag still moves once, so the game sees a move between down and up.
      const int moves = command.frames > 0 ? command.frames : 1;
      for (int i = 1; i <= moves; ++i) {
        const double t = static_cast<double>(i) / moves;
        const double x = i == moves ? command.x2 : command.x + (command.x2 - command.x) * t;
        const double y = i == moves ? command.y2 : command.y + (command.y2 - command.y) * t;
        steps.push_back(input(Step::Kind::Move, 0, x, y));
        steps.push_back(frames(1));
      }
      steps.push_back(input(Step::Kind::Up, 0, command.x2, command.y2));
      steps.push_back(frames(1));
      return steps;
    }
    case CommandKind::Back:
      return {bare(Step::Kind::Back), frames(1)};
    case CommandKind::Background:
      return {bare(Step::Kind::Background)};
    case CommandKind::Foreground:
      return {bare(Step::Kind::Foreground)};
    case CommandKind::Dump:
      return {bare(Step::Kind::Dump)};
    case CommandKind::Log:
      return {bare(Step::Kind::Log)};
    case CommandKind::Quit:
      return {bare(Step::Kind::Quit)};
    case CommandKind::Level: {
      Step open = bare(Step::Kind::Level);
      open.count = command.level;
      return {open, frames(1)};
    }
    case CommandKind::Board:
      return {bare(Step::Kind::Board)};
  }
  return {};
}

}  // namespace host
