// The level table: one record per numbered level (mode, moves, targets, spawn weights, star thresholds, flags),
// read once from "target.xml" on first use and kept until the application exits.
#pragma once

#include <array>
#include <memory>
#include <vector>

// What a target collects: the tens digit names the family, the units digit the kind within it.
namespace TargetCode {
constexpr int kColourFirst = 10;     // 10-19: pieces of colour code % 10
constexpr int kLevelledFirst = 20;   // 20-29: levelled tiles
constexpr int kFloorFirst = 30;      // 30-39: floors
constexpr int kBlockerFirst = 40;    // 40-49: blockers
constexpr int kTaskItemFirst = 50;   // 50-59: task items
constexpr int kCarrot = 61;
constexpr int kMilk = 62;
constexpr int kSugared = 70;         // sugared pieces of any colour
constexpr int kPopcorn = 81;
constexpr int kLineCopy = 82;        // fired row and column clearers
constexpr int kBigBlocker = 83;
constexpr int kJelly = 84;
constexpr int kCookieFirst = 90;     // 90-99: cookies

// The colour (1-9) a code of the colour family names; 0 for every other code.
constexpr int colourOf(int code) { return code >= 10 && code <= 19 ? code % 10 : 0; }
// True for the codes of the ranges above.
constexpr bool isKnown(int code) {
  return (code >= 10 && code <= 59) || code == kCarrot || code == kMilk || code == kSugared ||
         (code >= kPopcorn && code <= kJelly) || (code >= 90 && code <= 99);
}
}  // namespace TargetCode

// One level target: a TargetCode and how many are needed.
struct CollectTarget {
  int id = 0;
  int count = 0;
};

inline bool operator==(const CollectTarget& a, const CollectTarget& b) { return a.id == b.id && a.count == b.count; }

// One level record. Values read from the file as they stand, except that `targets` never holds more entries than
// the record's condition text gives (so it may be shorter than `conditionNumber`: index it by targets.size()).
struct TargetUtils {
  static constexpr int kLevelCount = 1750;  // levels 1..1750
  static constexpr int kShowCount = 10;     // spawn weights, in GameKernel::ProbType order
  static constexpr int kStarCount = 3;      // score thresholds of one, two and three stars

  using Table = std::array<std::unique_ptr<TargetUtils>, kLevelCount>;

  int mode = 0;             // 1 targets level, 2 versus level
  int move = 0;             // move allowance; in a versus level also the cells a side must own to win
  int sugar = 0;            // percent chance a refill spawn is a sugar box
  int egg = 0;              // percent chance (after sugar) a refill spawn is a nut
  int conditionNumber = 0;  // targets named by the record; a versus level's computer level
  bool hasTargets = false;  // true for a targets level (mode 1), even when its list came out empty
  std::vector<CollectTarget> targets;  // the parsed targets, at most conditionNumber of them
  std::array<int, kShowCount> show{};  // spawn weights
  bool grow = false;                   // spreading blockers are active
  std::array<int, kStarCount> star{};  // star thresholds, ascending
  bool hard = false;                   // the level is marked hard

  // The table, record of level n at index n - 1; null until read (or after a failed read).
  static Table* levels;

  // The table, reading "target.xml" on the first call. Null when the file, a level's entry or a dictionary is
  // missing (logged); a failed read keeps nothing, so the next call reads again. Owned by TargetUtils.
  static const Table* getLevels();
  // The record of level (1..1750), reading the table when needed; null when out of range or unreadable.
  static const TargetUtils* record(int level);
  // Deletes every record and the table; the next getLevels() reads the file again.
  static void destroy();
};
