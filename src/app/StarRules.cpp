// Star-list rules; see StarRules.h.
#include "app/StarRules.h"

#include "app/TextNumbers.h"
#include "engine/json.h"
#include "engine/log.h"

#include <algorithm>

namespace stars {

namespace {

// Each character of the list is one level's star count, so a lookup is an index and a subtraction.
// parseFileText repairs text from outside before it becomes a list, while setStars and migrate
// write through digitFor, whose clamp keeps the same '0' to '3' rule. starsOf depends on that rule
// and does not check the character again.
char digitFor(int count) { return static_cast<char>('0' + std::clamp(count, 0, 3)); }

}  // namespace

// The list goes in unescaped, which suits digits; a quote or backslash in it would break the JSON.
std::string fileText(const std::string& starList) { return "{\"starlist\":\"" + starList + "\"}"; }

bool parseFileText(const std::string& text, std::string& starList) {
  engine::JsonValue root;
  if (!engine::JsonValue::parse(text, root, "data.dat") || !root.isObject()) {
    engine::log("star file: not a JSON object, stars kept");
    return false;
  }
  std::string list;
  if (!root.getString("starlist", list)) list.clear();
  // Cutting before the repair loop keeps that loop, and its log lines, to the levels that are
  // kept.
  if (list.size() > static_cast<size_t>(kLevelCount)) {
    engine::log("star file: %zu levels, cut to %d", list.size(), kLevelCount);
    list.resize(static_cast<size_t>(kLevelCount));
  }
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i] < '0' || list[i] > '3') {
      engine::log("star file: level %zu holds '%c', read as 0", i + 1, list[i]);
      list[i] = '0';
    }
  }
  starList = list;
  return true;
}

int starsOf(const std::string& starList, int level) {
  if (level < 1 || static_cast<size_t>(level) > starList.size()) return 0;
  // With the list "0312", level 2 reads index 1, and '3' - '0' gives 3.
  return starList[static_cast<size_t>(level) - 1] - '0';
}

bool setStars(std::string& starList, int level, int count) {
  if (level < 1 || level > kLevelCount) {
    engine::log("stars: level %d refused", level);
    return false;
  }
  if (count < 0 || count > 3) engine::log("stars: %d stars on level %d clamped", count, level);
  const size_t index = static_cast<size_t>(level) - 1;
  // Grows the list but never shortens it: setting level 5 to 3 stars on "21" first gives "21000",
  // then "21003".
  if (starList.size() <= index) starList.resize(index + 1, '0');
  starList[index] = digitFor(count);
  return true;
}

std::string migrate(int maxLevel, const std::function<std::string(int level)>& oldValue) {
  std::string list;
  // maxLevel itself is left out: 4 reads levels 1 to 3, and 1 or 0 gives an empty list.
  const int last = std::min(maxLevel - 1, kLevelCount);
  for (int level = 1; level <= last; ++level) list += digitFor(textnum::leadingInt(oldValue(level)));
  return list;
}

}  // namespace stars
