// The script parser and the expansion of commands into frames and inputs.
#include "Script.h"

#include <climits>
#include <cmath>
#include <sstream>

#include "Numbers.h"

namespace host {
namespace {

// Script text becomes commands here, and commands become the steps a session performs. Parsing
// strips comments, splits lines at semicolons and words at white space, finds the command in one
// table, checks its argument count and only then converts the arguments. Commands are handed over
// only once the whole text has parsed. Expansion is a separate, later stage that reads the fields
// parsing filled for that kind; what depends on the running game stays a single step. The table is
// the only thing the functions share and it is constant, so calls do not affect each other.
struct Grammar {
  const char* name;
  CommandKind kind;
  int minArgs, maxArgs;
  const char* usage;  // argument names, for messages
};

// The counts leave out the command word itself. They are only a first gate: `login` allows 1 or 2
// arguments, but which words need the second is decided in loginAnswer. A new command needs a row
// here plus a case in both parseStatement and expandCommand. A row without arguments must have ""
// as usage, not null, because commandForms reads its first character.
constexpr Grammar kGrammar[] = {
    {"wait", CommandKind::Wait, 1, 1, "SECONDS"},
    {"frames", CommandKind::Frames, 1, 1, "N"},
    {"touch", CommandKind::Touch, 2, 2, "X Y"},
    {"down", CommandKind::Down, 3, 3, "ID X Y"},
    {"move", CommandKind::Move, 3, 3, "ID X Y"},
    {"up", CommandKind::Up, 3, 3, "ID X Y"},
    {"drag", CommandKind::Drag, 4, 5, "X1 Y1 X2 Y2 [SECONDS]"},
    {"scroll", CommandKind::Scroll, 1, 2, "DY [SECONDS]"},
    {"back", CommandKind::Back, 0, 0, ""},
    {"background", CommandKind::Background, 0, 0, ""},
    {"foreground", CommandKind::Foreground, 0, 0, ""},
    {"dump", CommandKind::Dump, 0, 0, ""},
    {"log", CommandKind::Log, 0, 0, ""},
    {"quit", CommandKind::Quit, 0, 0, ""},
    {"level", CommandKind::Level, 1, 1, "N"},
    {"board", CommandKind::Board, 0, 0, ""},
    {"swap", CommandKind::Swap, 4, 4, "C1 R1 C2 R2"},
    {"tap", CommandKind::Tap, 2, 2, "C R"},
    {"booster", CommandKind::Booster, 1, 1, "K"},
    {"autoplay", CommandKind::Autoplay, 0, 1, "[N]"},
    {"state", CommandKind::State, 0, 0, ""},
    {"video", CommandKind::Video, 1, 2, "ok|fail [DELAY]"},
    {"buy", CommandKind::Buy, 1, 2, "ok|fail [DELAY]"},
    {"press", CommandKind::Press, 1, 1, "NAME"},
    {"netdate", CommandKind::NetDate, 1, 1, "none|clock|YYYY-MM-DD"},
    {"clock", CommandKind::Clock, 1, 2, "+SECONDS|YYYY-MM-DD HH:MM:SS"},
    {"login", CommandKind::Login, 1, 2, "ok ID|fail|cancel"},
    {"cloud", CommandKind::Cloud, 1, 2, "first FILE|again FILE|none"},
};

// The match is exact, so case matters. The pointer refers into the constant table and stays valid;
// null means the command is unknown.
const Grammar* findGrammar(const std::string& name) {
  for (const Grammar& g : kGrammar) {
    if (name == g.name) return &g;
  }
  return nullptr;
}

// Runs of white space count as one separator, so a blank statement gives an empty list. There is
// no quoting, hence no single argument can contain a space.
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
  // Index 0 of the tokens is the command word, so arguments start at 1. The readers do not check
  // the index: parseStatement must have compared the argument count with the table first.
  ArgumentReader(const std::string& commandName, const std::vector<std::string>& tokens)
      : name_(commandName), tokens_(tokens) {}

  // Only the number's form is checked. No range is applied, so a point outside the design area
  // still parses.
  bool coordinate(size_t index, double& out) {
    if (parseReal(tokens_[index], out)) return true;
    problem = name_ + ": malformed number '" + tokens_[index] + "'";
    return false;
  }

  // Goes through delay for the range, then rounds up to whole frames: "0.5" becomes 24 frames,
  // "0.01" becomes 1 and "0" stays 0.
  bool seconds(size_t index, int& frames) {
    double value = 0;
    if (!delay(index, value)) return false;
    frames = framesFor(value);
    return true;
  }

  bool frameCount(size_t index, int& frames) {
    // 86400 s at 48 frames per second gives 4147200, so `frames` has the same upper limit as
    // `wait` and the count fits an int.
    const long long maxFrames = static_cast<long long>(kMaxWaitSeconds / kFrameSeconds);
    return integer(index, 0, maxFrames, "a frame count 0.." + std::to_string(maxFrames), frames);
  }

  bool levelNumber(size_t index, int& level) { return integer(index, INT_MIN, INT_MAX, "a level number", level); }

  bool touchId(size_t index, int& id) {
    return integer(index, 0, kMaxTouchId, "a touch id 0.." + std::to_string(kMaxTouchId), id);
  }

  // Any integer: a cell outside the board is the running game's to refuse, not a malformed script.
  bool cell(size_t index, int& number) { return integer(index, INT_MIN, INT_MAX, "a cell number", number); }

  // Slots count from zero, so with three slots 0, 1 and 2 pass and 3 is refused.
  bool boosterSlot(size_t index, int& slot) {
    return integer(index, 0, kBoosterSlots - 1, "a booster slot 0.." + std::to_string(kBoosterSlots - 1), slot);
  }

  // One of two words: `yes` (out = true) or `no` (out = false); "ok" or "fail", "clock" or "none".
  bool choice(size_t index, const char* yes, const char* no, bool& out) {
    if (tokens_[index] == yes || tokens_[index] == no) {
      out = tokens_[index] == yes;
      return true;
    }
    problem = name_ + ": expected " + yes + " or " + no + ", got '" + tokens_[index] + "'";
    return false;
  }

  // How the date requests are answered: "clock" (out = true, stamp 0), "none" (false, 0) or a day "YYYY-MM-DD"
  // (true, its day stamp).
  bool dateAnswer(size_t index, bool& answered, int& stamp) {
    const std::string& word = tokens_[index];
    int year = 0, month = 0, day = 0;
    if (word == "clock" || word == "none") {
      answered = word == "clock";
      // "clock" and "none" both carry stamp 0, so only `answered` tells them apart.
      stamp = 0;
    } else if (parseDay(word, year, month, day)) {
      answered = true;
      // For example 2024-03-01 is day 31 + 29 + 1 = 61 of its year and gives 2024061.
      stamp = dayStamp(year, month, day);
    } else {
      problem = name_ + ": expected clock, none or a day YYYY-MM-DD (from 1970 on), got '" + word + "'";
      return false;
    }
    return true;
  }

  // A delay in seconds, 0 up to the longest wait.
  bool delay(size_t index, double& out) {
    if (!parseReal(tokens_[index], out)) {
      problem = name_ + ": malformed number '" + tokens_[index] + "'";
      return false;
    }
    // Both ends are allowed. `out` has already been written when the range check fails, so a
    // caller must not use it after a false result.
    if (out < 0 || out > kMaxWaitSeconds) {
      problem = name_ + ": seconds must lie in 0.." + std::to_string(static_cast<int>(kMaxWaitSeconds)) + ", got '" +
                tokens_[index] + "'";
      return false;
    }
    return true;
  }

  // How the logins are answered: "ok ID", "fail" or "cancel".
  bool loginAnswer(LoginAnswer& answer, std::string& userId) {
    const std::string& word = tokens_[1];
    // The word and the number of tokens are tested together, because the table cannot tie them:
    // `login ok` without an id and `login fail 7` both end in the error branch. For fail and
    // cancel `userId` is left as it was.
    if (word == "ok" && tokens_.size() == 3) {
      answer = LoginAnswer::Ok;
      userId = tokens_[2];
    } else if ((word == "fail" || word == "cancel") && tokens_.size() == 2) {
      answer = word == "fail" ? LoginAnswer::Fail : LoginAnswer::Cancel;
    } else {
      problem = name_ + ": expected ok ID, fail or cancel, got '" + joined() + "'";
      return false;
    }
    return true;
  }

  // How the cloud requests are answered: "first FILE", "again FILE" or "none".
  bool cloudAnswer(CloudAnswer& answer, std::string& file) {
    const std::string& word = tokens_[1];
    // The words are picked by position, so kCloudWords must keep the order of CloudAnswer. As with
    // loginAnswer, the token count makes FILE required after first and again, and refused after
    // none.
    if ((word == kCloudWords[1] || word == kCloudWords[2]) && tokens_.size() == 3) {
      answer = word == kCloudWords[1] ? CloudAnswer::First : CloudAnswer::Again;
      file = tokens_[2];
    } else if (word == kCloudWords[0] && tokens_.size() == 2) {
      answer = CloudAnswer::None;
    } else {
      problem = name_ + ": expected first FILE, again FILE or none, got '" + joined() + "'";
      return false;
    }
    return true;
  }

  // The minimum is 1, so `autoplay 0` is an error, whereas `autoplay` alone gets the full limit.
  bool moveCount(size_t index, int& moves) {
    return integer(index, 1, kAutoplayMoveLimit, "a move count 1.." + std::to_string(kAutoplayMoveLimit), moves);
  }

  // Meaningful only after a reader has returned false. parseStatement chains its readers with &&,
  // so this describes the first bad argument.
  std::string problem;

 private:
  // Reads an integer in [min, max]; `expected` says what it should have been, for the message.
  bool integer(size_t index, long long min, long long max, const std::string& expected, int& out) {
    long long value = 0;
    // The limits must lie within the int range, as those of the callers above do; that is what
    // keeps the narrowing below from changing the value. `out` is untouched on failure.
    if (!parseInteger(tokens_[index], min, max, value)) {
      problem = name_ + ": expected " + expected + ", got '" + tokens_[index] + "'";
      return false;
    }
    out = static_cast<int>(value);
    return true;
  }

  // The arguments as given, one space apart.
  std::string joined() const {
    std::string text;
    for (size_t i = 1; i < tokens_.size(); ++i) text += (i > 1 ? " " : "") + tokens_[i];
    return text;
  }

  // Both members are references, so the command name and the token list must outlive the reader.
  // In parseStatement they belong to the caller's token list.
  const std::string& name_;
  const std::vector<std::string>& tokens_;
};

// Needs at least one token; parseScript skips empty statements before calling. `command` should
// come in freshly made, since only the fields of its kind are written and the rest keep their
// defaults.
bool parseStatement(const std::vector<std::string>& tokens, Command& command, std::string& problem) {
  const Grammar* grammar = findGrammar(tokens[0]);
  if (!grammar) {
    problem = "unknown command '" + tokens[0] + "'";
    return false;
  }
  const int argCount = static_cast<int>(tokens.size()) - 1;
  // This check has to precede the switch: it guarantees that the required token indexes exist, and
  // the cases test argCount before touching an optional one.
  if (argCount < grammar->minArgs || argCount > grammar->maxArgs) {
    // A lone `wait` reads "wait: expected SECONDS, got 0 arguments".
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
        // The default is set first and replaced only when a fifth argument exists: 0.2 s x 48 =
        // 9.6, rounded up to 10 frames. An explicit 0 gives 0 frames, which dragSteps turns into a
        // single move.
        command.frames = framesFor(kDefaultDragSeconds);
        if (argCount == 5) ok = read.seconds(5, command.frames);
      }
      break;
    case CommandKind::Scroll:
      ok = read.coordinate(1, command.dy);
      if (ok) {
        command.frames = framesFor(kDefaultDragSeconds);
        if (argCount == 2) ok = read.seconds(2, command.frames);
      }
      break;
    case CommandKind::Level:
      ok = read.levelNumber(1, command.level);
      break;
    case CommandKind::Swap:
      ok = read.cell(1, command.column) && read.cell(2, command.row) && read.cell(3, command.column2) &&
           read.cell(4, command.row2);
      break;
    case CommandKind::Tap:
      ok = read.cell(1, command.column) && read.cell(2, command.row);
      break;
    case CommandKind::Booster:
      ok = read.boosterSlot(1, command.slot);
      break;
    case CommandKind::Autoplay:
      // Without an argument the limit itself is the count.
      command.moves = kAutoplayMoveLimit;
      if (argCount == 1) ok = read.moveCount(1, command.moves);
      break;
    case CommandKind::Video:
    case CommandKind::Buy:
      command.seconds = kDefaultAnswerSeconds;
      // With one argument the || stops before delay is called, so the default set above stands.
      ok = read.choice(1, "ok", "fail", command.ok) && (argCount < 2 || read.delay(2, command.seconds));
      break;
    case CommandKind::Press:
      // Any word is accepted, because only the running game knows its nodes.
      command.name = tokens[1];
      break;
    case CommandKind::NetDate:
      ok = read.dateAnswer(1, command.ok, command.dateStamp);
      break;
    case CommandKind::Clock: {
      // Malformed times are refused when the command plays, with the line of a command the game cannot carry out.
      command.name = tokens[1] + (argCount == 2 ? " " + tokens[2] : "");
      // The result does not go into `ok`: a bad time still parses as a command, with its reason in
      // `refusal`. The date and time are joined with one space beforehand because tokenize had
      // split them.
      if (!parseClockJump(command.name, command.clock, command.refusal)) command.clock = ClockJump();
      break;
    }
    case CommandKind::Login:
      ok = read.loginAnswer(command.login, command.name);
      break;
    case CommandKind::Cloud:
      ok = read.cloudAnswer(command.cloud, command.name);
      break;
    case CommandKind::Back:
    case CommandKind::Background:
    case CommandKind::Foreground:
    case CommandKind::Dump:
    case CommandKind::Log:
    case CommandKind::Quit:
    case CommandKind::Board:
    case CommandKind::State:
      break;
  }
  if (!ok) problem = read.problem;
  return ok;
}

}  // namespace

// The result is built in a local value and copied at the end, so `out` changes only on success and
// `why` only on failure.
bool parseClockJump(const std::string& text, ClockJump& out, std::string& why) {
  ClockJump jump;
  long long seconds = 0;
  if (!text.empty() && text[0] == '+') {
    // Whole seconds, digits only after the plus.
    const std::string digits = text.substr(1);
    // The character after the plus must be a digit, which keeps a second sign or a space, as in
    // "+-5", from reaching parseInteger. The limit of 3162240000 seconds does not fit 32 bits,
    // hence the long long.
    if (digits.empty() || digits[0] < '0' || digits[0] > '9' ||
        !parseInteger(digits, 0, kMaxClockJumpSeconds, seconds)) {
      why = "expected +SECONDS, whole seconds 0.." + std::to_string(kMaxClockJumpSeconds);
      return false;
    }
    jump.relative = true;
    jump.seconds = seconds;
  } else if (!parseLocalTime(text, jump.time)) {
    why = "expected +SECONDS or a local time YYYY-MM-DD HH:MM:SS (from 1970 on)";
    return false;
  }
  out = jump;
  return true;
}

// Rounds up, so 0.03 s, which is 1.44 frames, takes 2. The caller has to bound the value, as the
// conversion to int is undefined beyond its range; script durations stop at kMaxWaitSeconds.
int framesFor(double seconds) {
  // Written as a negation so that NaN also gives 0 instead of reaching the conversion.
  if (!(seconds > 0)) return 0;
  // The small slack keeps exact multiples (1 s = 48 frames) from rounding up through floating-point noise.
  return static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-6));
}

// All or nothing: one bad command discards those parsed before it. Several sources can be gathered
// by calling this repeatedly with the same `out`.
bool parseScript(const std::string& text, const std::string& sourceName, std::vector<Command>& out,
                 std::string& error) {
  std::vector<Command> parsed;
  std::istringstream lines(text);
  std::string line;
  int lineNumber = 0;
  while (std::getline(lines, line)) {
    // Blank and comment lines count too, so messages match the source. Commands sharing a line
    // share its number.
    ++lineNumber;
    const size_t comment = line.find('#');
    // Done before splitting at semicolons, so "wait 1 # a; b" holds just one command. A '#' cannot
    // be escaped, not even inside a name.
    if (comment != std::string::npos) line.erase(comment);
    std::istringstream statements(line);
    std::string statement;
    while (std::getline(statements, statement, ';')) {
      const std::vector<std::string> tokens = tokenize(statement);
      // Lets "back;;dump" and a trailing semicolon pass, and guards the tokens[0] access in
      // parseStatement.
      if (tokens.empty()) continue;
      Command command;
      command.line = lineNumber;
      std::string problem;
      if (!parseStatement(tokens, command, problem)) {
        // Gives, for example, "-e:2: unknown command 'jump'".
        error = sourceName + ":" + std::to_string(lineNumber) + ": " + problem;
        return false;
      }
      parsed.push_back(command);
    }
  }
  out.insert(out.end(), parsed.begin(), parsed.end());
  return true;
}

namespace {

Step inputStep(Step::Kind kind, int id, double x, double y) {
  Step step;
  step.kind = kind;
  step.touchId = id;
  step.x = x;
  step.y = y;
  return step;
}

// Leaves `kind` alone, relying on Frames being the default kind of a Step.
Step framesStep(int count) {
  Step step;
  step.count = count;
  return step;
}

Step bareStep(Step::Kind kind) {
  Step step;
  step.kind = kind;
  return step;
}

// A step that the session resolves against the running game, carrying the command's cells and count.
Step resolvedStep(Step::Kind kind, const Command& command, int count) {
  Step step = bareStep(kind);
  step.count = count;
  step.column = command.column;
  step.row = command.row;
  step.column2 = command.column2;
  step.row2 = command.row2;
  return step;
}

}  // namespace

std::vector<std::string> commandForms() {
  std::vector<std::string> forms;
  // A command without arguments is listed as its bare name, with no trailing space.
  for (const Grammar& g : kGrammar) forms.push_back(*g.usage ? std::string(g.name) + " " + g.usage : g.name);
  return forms;
}

bool neighbourCells(int column1, int row1, int column2, int row2) {
  // In 64 bits, so that cells at the ends of the int range cannot overflow into neighbours.
  const long long across = static_cast<long long>(column2) - column1;
  const long long up = static_cast<long long>(row2) - row1;
  // Exactly one difference must be 1 or -1 and the other 0: from (2,3), the cell (2,4) qualifies,
  // while (3,4) and (2,3) itself do not.
  return (across == 0 && (up == 1 || up == -1)) || (up == 0 && (across == 1 || across == -1));
}

// `frames` counts the moves only; the press and the release each add a frame. A drag over 10
// frames therefore runs 12, in 24 steps.
std::vector<Step> dragSteps(double x1, double y1, double x2, double y2, int frames) {
  std::vector<Step> steps = {inputStep(Step::Kind::Down, 0, x1, y1), framesStep(1)};
  // A zero-length drag still moves once, so the game sees a move between down and up.
  const int moves = frames > 0 ? frames : 1;
  for (int i = 1; i <= moves; ++i) {
    const double t = static_cast<double>(i) / moves;
    // The last move takes the end point directly, so rounding in the interpolation cannot miss it.
    // From 0 to 100 in 4 moves the finger goes to 25, 50, 75 and 100; the first move already
    // leaves the start.
    const double x = i == moves ? x2 : x1 + (x2 - x1) * t;
    const double y = i == moves ? y2 : y1 + (y2 - y1) * t;
    steps.push_back(inputStep(Step::Kind::Move, 0, x, y));
    steps.push_back(framesStep(1));
  }
  // The finger lifts where the last move ended, one frame later, so the release adds no movement.
  steps.push_back(inputStep(Step::Kind::Up, 0, x2, y2));
  steps.push_back(framesStep(1));
  return steps;
}

// The path is centred on the middle of the area. With 720 x 1280 points and a `dy` of 200 the
// finger goes from (360, 740) to (360, 540); y grows upwards, so that is downwards.
std::vector<Step> scrollSteps(double width, double height, double dy, int frames) {
  const double x = width / 2;
  return dragSteps(x, height / 2 + dy / 2, x, height / 2 - dy / 2, frames);
}

// The frame between down and up lets the game handle the press before the release arrives.
std::vector<Step> touchSteps(double x, double y) {
  return {inputStep(Step::Kind::Down, 0, x, y), framesStep(1), inputStep(Step::Kind::Up, 0, x, y), framesStep(1)};
}

// Depends on nothing but the command, so the same command always gives the same steps. The switch
// has no default; a new kind needs its own case or it would expand to nothing.
std::vector<Step> expandCommand(const Command& command) {
  switch (command.kind) {
    case CommandKind::Wait:
    case CommandKind::Frames:
      // `wait 0` still gives one step, with a count of 0.
      return {framesStep(command.frames)};
    case CommandKind::Touch:
      return touchSteps(command.x, command.y);
    case CommandKind::Down:
      // No up is added, so the finger stays down over the following commands until the script
      // lifts the same id. Touch, drag and scroll use finger 0, so a finger held alongside them
      // needs another id.
      return {inputStep(Step::Kind::Down, command.touchId, command.x, command.y), framesStep(1)};
    case CommandKind::Move:
      return {inputStep(Step::Kind::Move, command.touchId, command.x, command.y), framesStep(1)};
    case CommandKind::Up:
      return {inputStep(Step::Kind::Up, command.touchId, command.x, command.y), framesStep(1)};
    case CommandKind::Drag:
      return dragSteps(command.x, command.y, command.x2, command.y2, command.frames);
    case CommandKind::Scroll: {
      Step scroll = bareStep(Step::Kind::Scroll);
      scroll.count = command.frames;
      scroll.y = command.dy;
      return {scroll};
    }
    case CommandKind::Back:
      return {bareStep(Step::Kind::Back), framesStep(1)};
    case CommandKind::Background:
      return {bareStep(Step::Kind::Background)};
    case CommandKind::Foreground:
      return {bareStep(Step::Kind::Foreground)};
    case CommandKind::Dump:
      return {bareStep(Step::Kind::Dump)};
    case CommandKind::Log:
      return {bareStep(Step::Kind::Log)};
    case CommandKind::Quit:
      return {bareStep(Step::Kind::Quit)};
    case CommandKind::Level: {
      Step open = bareStep(Step::Kind::Level);
      open.count = command.level;
      return {open, framesStep(1)};
    }
    case CommandKind::Board:
      return {bareStep(Step::Kind::Board)};
    case CommandKind::Swap:
      return {resolvedStep(Step::Kind::Swap, command, 0)};
    case CommandKind::Tap:
      return {resolvedStep(Step::Kind::Tap, command, 0)};
    case CommandKind::Booster:
      return {resolvedStep(Step::Kind::Booster, command, command.slot)};
    case CommandKind::Autoplay:
      return {resolvedStep(Step::Kind::Autoplay, command, command.moves)};
    case CommandKind::State:
      return {bareStep(Step::Kind::State)};
    case CommandKind::Video:
    case CommandKind::Buy: {
      Step answer = bareStep(command.kind == CommandKind::Video ? Step::Kind::Video : Step::Kind::Buy);
      answer.ok = command.ok;
      answer.seconds = command.seconds;
      return {answer};
    }
    case CommandKind::NetDate: {
      Step answer = bareStep(Step::Kind::NetDate);
      // `ok` false is "none"; `ok` true with stamp 0 is the clock's day, and with any other stamp
      // that fixed day.
      answer.ok = command.ok;
      answer.dateStamp = command.dateStamp;
      return {answer};
    }
    case CommandKind::Clock: {
      Step jump = bareStep(Step::Kind::Clock);
      jump.name = command.name;
      jump.clock = command.clock;
      // When this is not empty, `clock` holds just defaults, so `refusal` has to be looked at
      // before the jump is used.
      jump.refusal = command.refusal;
      return {jump};
    }
    case CommandKind::Login:
    case CommandKind::Cloud: {
      Step answer = bareStep(command.kind == CommandKind::Login ? Step::Kind::Login : Step::Kind::Cloud);
      // Both answers are copied whichever command it is; the one that does not belong to the
      // step's kind still has its default and means nothing.
      answer.login = command.login;
      answer.cloud = command.cloud;
      answer.name = command.name;
      return {answer};
    }
    case CommandKind::Press: {
      Step press = bareStep(Step::Kind::Press);
      press.name = command.name;
      // Press is the one step given its script line, since whether the node can be pressed shows
      // only when the step plays, long after parsing could report a position.
      press.line = command.line;
      return {press};
    }
  }
  // Reached only when `kind` holds a value without a case above.
  return {};
}

}  // namespace host
