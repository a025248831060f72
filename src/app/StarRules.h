// The per-level star list: one digit '0' to '3' per level of the main game, level n at position n - 1, and the
// text of the star file that holds it. Pure rules; the store that reads and writes the file is DataManager.
#pragma once

#include <functional>
#include <string>

namespace stars {

// Levels of the main game that hold stars; rank-mode games above it hold none.
constexpr int kLevelCount = 1750;

// The star file's text: {"starlist":"<digits>"}, without blanks or a line end (15 bytes plus one per level).
std::string fileText(const std::string& starList);

// Reads the star file's text into `starList`. False (and `starList` untouched) when the text is not a JSON
// object; a missing or non-text "starlist" member reads as an empty list. A character that is not a digit 0 to 3
// reads as 0 stars, and the list is cut at kLevelCount levels; each repair is logged.
bool parseFileText(const std::string& text, std::string& starList);

// The stars of `level` (from 1): 0 for a level outside the list.
int starsOf(const std::string& starList, int level);

// Sets the stars of `level`, clamped to 0 .. 3. A level past the end of the list extends it, the levels between
// reading 0. False (nothing changed, a log line) for a level below 1 or above kLevelCount.
bool setStars(std::string& starList, int level, int count);

// The list built from the old per-level keys: levels 1 to maxLevel - 1 (at most kLevelCount), `oldValue` giving
// each level's stored text ("0" when absent); its leading integer, clamped to 0 .. 3, is the level's digit.
std::string migrate(int maxLevel, const std::function<std::string(int level)>& oldValue);

}  // namespace stars
