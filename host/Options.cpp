// The host's command-line parser. Options take their value from the next argument; a repeated single-value
// option keeps the last value, except --assets, -e, --script and --set, which accumulate in order.
#include "Options.h"

#include <utility>

#include "Numbers.h"
#include "Script.h"

namespace host {
namespace {

// So 2000 and 2024 are leap years, while 1900 is not.
bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must already be in 1..12, as it indexes the table from month - 1. parseDay tests the
// month before it calls this, and that order matters.
int daysInMonth(int year, int month) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// Reads `count` digits at `pos` of `text` as a number; false when any is not a digit.
bool readDigits(const std::string& text, size_t pos, size_t count, int& out) {
  if (pos + count > text.size()) return false;
  int value = 0;
  for (size_t i = pos; i < pos + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    // "07" goes 0, then 0 * 10 + 7 = 7. The callers ask for at most 4 digits, so the value stays
    // far inside int.
    value = value * 10 + (text[i] - '0');
  }
  out = value;
  return true;
}

std::string quoted(const std::string& text) { return "'" + text + "'"; }

}  // namespace

bool parseDay(const std::string& text, int& year, int& month, int& day) {
  // Fixed layout "YYYY-MM-DD": 10 characters with the separators at known places.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  // Parsing into locals leaves the caller's year, month and day alone when the text is refused.
  int y = 0, m = 0, d = 0;
  if (!readDigits(text, 0, 4, y) || !readDigits(text, 5, 2, m) || !readDigits(text, 8, 2, d)) return false;
  // Before 1970 the epoch seconds the clock seam takes would be negative.
  if (y < 1970 || m < 1 || m > 12 || d < 1 || d > daysInMonth(y, m)) return false;
  year = y;
  month = m;
  day = d;
  return true;
}

// Year times 1000 plus the day of the year: 2024-03-01 is day 31 + 29 + 1 = 61, so the stamp is
// 2024061. Stamps sort by date, but their difference is not a number of days across a year's end:
// 2023365 is followed by 2024001.
int dayStamp(int year, int month, int day) {
  int dayOfYear = day;
  for (int m = 1; m < month; ++m) dayOfYear += daysInMonth(year, m);
  return year * 1000 + dayOfYear;
}

bool parseLocalTime(const std::string& text, LocalTime& out) {
  // Fixed layout "YYYY-MM-DD HH:MM:SS": 19 characters with the separators at known places.
  if (text.size() != 19 || text[10] != ' ' || text[13] != ':' || text[16] != ':') return false;
  LocalTime t;
  if (!parseDay(text.substr(0, 10), t.year, t.month, t.day) || !readDigits(text, 11, 2, t.hour) ||
      !readDigits(text, 14, 2, t.minute) || !readDigits(text, 17, 2, t.second)) {
    return false;
  }
  // No lower bounds are needed, as readDigits takes no sign. A leap second written as 60 is
  // refused.
  if (t.hour > 23 || t.minute > 59 || t.second > 59) return false;
  out = t;
  return true;
}

bool toEpoch(const LocalTime& t, std::time_t& out) {
  std::tm calendar{};
  // std::tm counts years from 1900 and months from 0, so March 2024 is stored as 124 and 2.
  calendar.tm_year = t.year - 1900;
  calendar.tm_mon = t.month - 1;
  calendar.tm_mday = t.day;
  calendar.tm_hour = t.hour;
  calendar.tm_min = t.minute;
  calendar.tm_sec = t.second;
  // A negative value lets mktime work out from the time zone rules whether daylight saving time
  // applies at that moment.
  calendar.tm_isdst = -1;
  const std::time_t epoch = std::mktime(&calendar);
  // mktime reports failure as -1, and then out keeps its old value.
  if (epoch == static_cast<std::time_t>(-1)) return false;
  out = epoch;
  return true;
}

bool parseScreenSize(const std::string& text, int& width, int& height) {
  // The split is at the first 'x': "720x1280" gives "720" and "1280". In "720x1280x2" the second
  // half is "1280x2", which parseInteger refuses.
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  long long w = 0, h = 0;
  // Once this passes, both halves are known to be non-empty, so the sign check below can index
  // text[0] and text[x + 1]. A minus sign already fails the lower bound of 1.
  if (!parseInteger(text.substr(0, x), 1, 16384, w) || !parseInteger(text.substr(x + 1), 1, 16384, h)) return false;
  // parseInteger allows a sign; a screen size is digits only.
  if (text[0] == '+' || text[x + 1] == '+') return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

bool parseStoreSetting(const std::string& text, StoreSetting& out) {
  // The split is at the first '=', so a key cannot contain one: "a=b=1" has the key "a" and the
  // value "b=1", which is refused. An empty key is refused as well.
  const size_t equals = text.find('=');
  if (equals == std::string::npos || equals == 0) return false;
  StoreSetting setting;
  setting.key = text.substr(0, equals);
  const std::string value = text.substr(equals + 1);
  long long number = 0;
  // Only these lower-case spellings make a bool; "1" is stored as an integer and "True" is
  // refused.
  if (value == "true" || value == "false") {
    setting.isBool = true;
    setting.value = value == "true" ? 1 : 0;
  } else if (parseInteger(value, -2147483648LL, 2147483647LL, number)) {
    setting.value = static_cast<int>(number);
  } else {
    return false;
  }
  out = setting;
  return true;
}

// Options are gathered in a local and moved to out at the end, so a refused command line leaves
// out unchanged. Parsing stops at the first error.
bool parseOptions(const std::vector<std::string>& args, Options& out, std::string& error) {
  Options options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    if (name == "--until-idle") {
      options.untilIdle = true;
      continue;
    }
    if (name == "--quiet") {
      options.quiet = true;
      continue;
    }
    if (name == "--help" || name == "-h") {
      // Parsing goes on after --help, so a bad option later on the line still makes the call fail.
      options.help = true;
      continue;
    }
    // The name is checked before its value is fetched, so an unknown option in last place is
    // reported as unknown and not as missing a value.
    const bool takesValue = name == "--assets" || name == "--screen" || name == "--time" || name == "--seed" ||
                            name == "--save" || name == "--lib" || name == "--script" || name == "-e" ||
                            name == "--set";
    if (!takesValue) {
      error = "unknown option " + quoted(name) + " (try --help)";
      return false;
    }
    if (i + 1 >= args.size()) {
      error = name + ": missing value";
      return false;
    }
    // The next argument is taken as the value whatever it looks like: "--save --quiet" sets the
    // folder to "--quiet" and does not turn on quiet.
    const std::string& value = args[++i];
    if (name == "--assets") {
      if (value.empty()) {
        error = "--assets: empty directory name";
        return false;
      }
      options.assetDirs.push_back(value);
    } else if (name == "--screen") {
      if (!parseScreenSize(value, options.screenWidth, options.screenHeight)) {
        error = "--screen: expected WxH (1..16384 pixels each), got " + quoted(value);
        return false;
      }
    } else if (name == "--time") {
      // parseLocalTime writes its result only on success, so it can fill options.time directly.
      if (!parseLocalTime(value, options.time)) {
        error = "--time: expected \"YYYY-MM-DD HH:MM:SS\" (from 1970 on), got " + quoted(value);
        return false;
      }
      options.hasTime = true;
    } else if (name == "--seed") {
      long long seed = 0;
      // The bounds are those of a 32-bit int, so the cast below cannot change the value.
      if (!parseInteger(value, -2147483648LL, 2147483647LL, seed)) {
        error = "--seed: expected a 32-bit integer, got " + quoted(value);
        return false;
      }
      options.seed = static_cast<int>(seed);
      // The flag tells an explicit "--seed 0" from no seed at all.
      options.hasSeed = true;
    } else if (name == "--save" || name == "--lib") {
      if (value.empty()) {
        error = name + ": empty path";
        return false;
      }
      (name == "--save" ? options.saveDir : options.libPath) = value;
    } else if (name == "--set") {
      StoreSetting setting;
      if (!parseStoreSetting(value, setting)) {
        error = "--set: expected KEY=VALUE with an integer, true or false, got " + quoted(value);
        return false;
      }
      options.storeSettings.push_back(setting);
    } else {
      // Files and inline commands share one list, with a flag telling them apart, so their order
      // on the command line is kept even when -e and --script are mixed.
      options.scripts.push_back(ScriptSource{name == "-e", value});
    }
  }
  out = std::move(options);
  return true;
}

std::string usageText() {
  std::string text =
      "usage: host [options]\n"
      "  --assets DIR        an asset folder searched before the sample assets (repeatable; earlier wins)\n"
      "  --screen WxH        screen size in pixels (default 720x1280)\n"
      "  --time \"YYYY-MM-DD HH:MM:SS\"  local time the clock starts at (default: now)\n"
      "  --seed N            seed of the C library's rand\n"
      "  --save DIR          the writable folder (default: a fresh temporary one, removed at exit)\n"
      "  --lib PATH          the game library (default: the one of this build tree)\n"
      "  --set KEY=VALUE     store KEY (an integer, true or false) in the save's store before start-up\n"
      "                      (repeatable; a later one of a key wins)\n"
      "  --script FILE       play the commands of FILE (repeatable)\n"
      "  -e 'cmd; cmd'       play these commands (repeatable)\n"
      "  --until-idle        after start-up, run until nothing is pending (at most 600 s of game time)\n"
      "  --quiet             do not echo the game's log lines as they come\n"
      "  --help, -h          print this text\n"
      "commands (separated by ';' or new lines):\n";
  // From the script grammar itself, so that no command can be left out.
  std::string line = " ";
  for (const std::string& form : commandForms()) {
    // The 3 is the width of " | ". With 60 characters on the line, a form of 38 makes 101 and
    // starts a new line. The size test keeps a form that is too long by itself from leaving a
    // blank line before it.
    if (line.size() > 1 && line.size() + form.size() + 3 > 100) {
      text += line + "\n";
      line = " ";
    }
    line += (line.size() > 1 ? " | " : " ") + form;
  }
  // The loop writes a line only when the next form does not fit, so the last one is still to be
  // added here.
  text += line + "\n";
  text +=
      "  (X Y in design points, origin bottom-left; C R a cell, column from the left, row from the bottom;\n"
      "   one frame is 1/48 s of game time; a command the game cannot carry out prints \"host: <command>: <why>\";\n"
      "   video and buy set how the Java side answers the next videos and purchases, after DELAY s (default 0.5);\n"
      "   netdate sets how it answers the date requests (not at all, the clock's day, or a day held);\n"
      "   clock jumps the game's clock and the Java side's on by whole SECONDS or to a local time;\n"
      "   login sets how the Facebook plug-in answers the next logins, 0.5 s later (default: ok 10001);\n"
      "   cloud sets how it answers the game's requests for the cloud copy, 0.5 s later: with FILE's text (read\n"
      "   then) as the first link or a later one, or not at all (none, the default);\n"
      "   press NAME taps the topmost visible node of that name, A/B one named B under one named A)\n"
      "exit codes: 0 done, 1 bad input, 2 set-up failure, 3 standard output could not be written, 4 a press found\n"
      "  no such node\n";
  return text;
}

}  // namespace host
