// The rules that turn a level record's texts into values. The texts come from a data file, so the lists are read
// into fixed room: values past the room are dropped and counted, a missing value reads 0, and a count that
// disagrees with its list is logged with the level so the data can be mended.
#include "board/LevelRecordParse.h"

#include <algorithm>

#include "app/TextNumbers.h"
#include "engine/log.h"

namespace level_records {
namespace {

// Calls take(value) for each separator-ended piece of text, and for the last piece unless it is empty, so that a
// single trailing separator adds no value. Returns the number of pieces taken.
template <typename Take>
int forEachPiece(std::string_view text, char separator, Take take) {
  int pieces = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const bool end = i == text.size();
    if (!end && text[i] != separator) continue;
    const std::string_view piece = text.substr(start, i - start);
    start = i + 1;
    if (end && piece.empty()) break;
    take(piece);
    ++pieces;
  }
  return pieces;
}

}  // namespace

bool readBool(std::string_view text) { return !(text.empty() || text == "0" || text == "false"); }

int parseIntList(std::string_view text, int* out, int capacity) {
  for (int i = 0; i < capacity; ++i) out[i] = 0;
  int index = 0;
  return forEachPiece(text, ':', [&](std::string_view piece) {
    if (index < capacity) out[index] = textnum::leadingInt(piece);
    ++index;
  });
}

std::vector<CollectTarget> parseCondition(std::string_view text, int limit, int* pairsInText) {
  std::vector<CollectTarget> targets;
  // Room for what will be kept at most, so that the list grows once.
  const std::size_t room = static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')) + 1;
  if (limit > 0) targets.reserve(std::min(room, static_cast<std::size_t>(limit)));
  int pairs = 0;
  forEachPiece(text, ',', [&](std::string_view pair) {
    if (pair.empty()) return;
    ++pairs;
    if (static_cast<int>(targets.size()) >= limit) return;
    // A colon ends the code, the rest of the pair is the count; without a colon the pair is only a count.
    CollectTarget target;
    const std::size_t colon = pair.rfind(':');
    if (colon == std::string_view::npos) {
      target.count = textnum::leadingInt(pair);
    } else {
      const std::string_view head = pair.substr(0, colon);
      const std::size_t previous = head.rfind(':');
      target.id = textnum::leadingInt(previous == std::string_view::npos ? head : head.substr(previous + 1));
      target.count = textnum::leadingInt(pair.substr(colon + 1));
    }
    targets.push_back(target);
  });
  if (pairsInText != nullptr) *pairsInText = pairs;
  return targets;
}

TargetUtils buildRecord(const RecordText& text, RecordCounts& counts) {
  TargetUtils record;
  record.mode = textnum::leadingInt(text.mode);
  record.grow = readBool(text.grow);
  record.conditionNumber = textnum::leadingInt(text.conditionNumber);
  record.hard = textnum::leadingInt(text.hard) != 0;
  record.sugar = textnum::leadingInt(text.sugar);
  record.egg = textnum::leadingInt(text.egg);
  record.move = textnum::leadingInt(text.move);
  record.hasTargets = record.mode == 1;
  counts.pairs = 0;
  if (record.hasTargets) record.targets = parseCondition(text.condition, record.conditionNumber, &counts.pairs);
  counts.shows = parseIntList(text.show, record.show.data(), TargetUtils::kShowCount);
  counts.stars = parseIntList(text.star, record.star.data(), TargetUtils::kStarCount);
  return record;
}

void reportRecord(const TargetUtils& record, const RecordCounts& counts, int level) {
  if (record.hasTargets) {
    if (counts.pairs != record.conditionNumber) {
      engine::log("level %d: \"condition\" holds %d targets but \"conditionnumber\" is %d; keeping %d", level,
                  counts.pairs, record.conditionNumber, static_cast<int>(record.targets.size()));
    }
    for (const CollectTarget& target : record.targets) {
      if (!TargetCode::isKnown(target.id)) engine::log("level %d: unknown target code %d", level, target.id);
    }
  } else {
    engine::log("-------------thislevelis:%d--------------", level);
  }
  if (counts.shows != TargetUtils::kShowCount) {
    engine::log("level %d: \"show\" holds %d weights instead of %d", level, counts.shows, TargetUtils::kShowCount);
  }
  if (counts.stars != TargetUtils::kStarCount) {
    engine::log("level %d: \"star\" holds %d thresholds instead of %d", level, counts.stars,
                TargetUtils::kStarCount);
  }
}

TargetUtils makeRecord(const RecordText& text, int level) {
  RecordCounts counts;
  TargetUtils record = buildRecord(text, counts);
  reportRecord(record, counts, level);
  return record;
}

}  // namespace level_records
