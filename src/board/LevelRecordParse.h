// The texts of a level record turned into values: integers, flags, the colon-separated weight and star lists and
// the comma-separated target list. Pure functions, so the table reader and the tests share one set of rules.
#pragma once

#include <string_view>
#include <vector>

#include "board/TargetUtils.h"

namespace level_records {

// False for empty text, "0" and "false"; true for any other text.
bool readBool(std::string_view text);

// Reads colon-separated integers into out[0..capacity); a missing value reads 0 and values past capacity are
// dropped. Returns how many values the text held (an empty text or one trailing separator adds none).
int parseIntList(std::string_view text, int* out, int capacity);

// Reads "code:count" pairs separated by commas, keeping at most limit of them (none when limit < 1). Empty pairs
// (",," or a trailing comma) are skipped. pairsInText, when given, receives the number of pairs the text held.
std::vector<CollectTarget> parseCondition(std::string_view text, int limit, int* pairsInText = nullptr);

// The texts of one record entry by key; a missing key is empty text.
struct RecordText {
  std::string_view mode;             // "mode"
  std::string_view grow;             // "grow"
  std::string_view conditionNumber;  // "conditionnumber"
  std::string_view hard;             // "hard"
  std::string_view sugar;            // "sugar"
  std::string_view egg;              // "egg"
  std::string_view condition;        // "condition"
  std::string_view move;             // "move"
  std::string_view show;             // "show"
  std::string_view star;             // "star"
};

// What the texts of a record held, for the checks makeRecord logs: the condition's pairs (targets levels only)
// and the values of the weight and star lists.
struct RecordCounts {
  int pairs = 0;
  int shows = 0;
  int stars = 0;
};

// Builds a record from its texts without a log line; `counts` receives what reportRecord checks.
TargetUtils buildRecord(const RecordText& text, RecordCounts& counts);

// Logs what makeRecord logs for level's record built with these counts.
void reportRecord(const TargetUtils& record, const RecordCounts& counts, int level);

// Builds the record of level from its texts (buildRecord, then reportRecord). Counts that disagree with the texts are logged and the record keeps
// what fits; a versus level logs "-------------thislevelis:%d--------------" and has no targets.
TargetUtils makeRecord(const RecordText& text, int level);

}  // namespace level_records
