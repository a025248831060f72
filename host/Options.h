// The host's command line: what to load, how the phone looks (screen, clock, seed, save folder) and which scripts
// to play. Parsing is a pure function so that every option and every rejection can be table-tested.
#pragma once

#include <ctime>
#include <string>
#include <vector>

namespace host {

// One script to play: a file (`--script FILE`) or inline text (`-e 'cmd; cmd'`).
struct ScriptSource {
  bool inlineText = false;  // true for -e
  std::string text;         // the -e text, or the file path for --script
};

// A local calendar time as given by --time, already range-checked.
struct LocalTime {
  int year = 0, month = 0, day = 0;       // month 1-12, day 1-31 (checked against the month)
  int hour = 0, minute = 0, second = 0;  // 0-23, 0-59, 0-59
};

// One key the game's store is given before start-up (--set KEY=VALUE): an integer or a bool.
struct StoreSetting {
  std::string key;
  bool isBool = false;  // VALUE was true or false
  int value = 0;        // the integer, or 1 / 0 for true / false
};

struct Options {
  std::vector<std::string> assetDirs;  // --assets, in order; earlier directories win
  int screenWidth = 720;               // --screen, pixels
  int screenHeight = 1280;
  bool hasTime = false;  // --time given; otherwise the clock seam starts at the real time
  LocalTime time;
  bool hasSeed = false;  // --seed given; otherwise the C library's rand keeps its own start
  int seed = 0;
  std::string saveDir;  // --save; "" means a fresh temporary folder
  std::string libPath;  // --lib; "" means the game library of the build tree
  std::vector<ScriptSource> scripts;  // -e and --script, in command-line order
  std::vector<StoreSetting> storeSettings;  // --set, in command-line order (a later one of a key wins)
  bool untilIdle = false;             // --until-idle
  bool quiet = false;                 // --quiet: the library's log lines are not echoed as they come
  bool help = false;                  // --help / -h
};

// Parses argv[1..] into `out`. False with `error` set to a one-line problem ("--screen: expected WxH, got '12'")
// when an option is unknown, lacks its value or has a malformed one. Touches no file.
bool parseOptions(const std::vector<std::string>& args, Options& out, std::string& error);

// Reads "YYYY-MM-DD HH:MM:SS" into `out`; false when malformed or out of range (month 13, 30 February, 24:00:00).
bool parseLocalTime(const std::string& text, LocalTime& out);

// Reads "YYYY-MM-DD" into `year`, `month`, `day`; false when malformed or out of range (from 1970 on, 30 February).
bool parseDay(const std::string& text, int& year, int& month, int& day);

// The day stamp of a date: year x 1000 + day of the year (1 on 1 January), as the game stores its dates.
int dayStamp(int year, int month, int day);

// Seconds since the epoch of a local calendar time of this machine; false when the C library cannot place it.
bool toEpoch(const LocalTime& time, std::time_t& out);

// Reads "KEY=VALUE" (KEY not empty, VALUE a 32-bit integer, true or false); false when malformed.
bool parseStoreSetting(const std::string& text, StoreSetting& out);

// Reads "WxH" (both 1..16384 pixels); false when malformed.
bool parseScreenSize(const std::string& text, int& width, int& height);

// The usage text printed by --help: the options, every command of the script language and the exit codes.
std::string usageText();

}  // namespace host
