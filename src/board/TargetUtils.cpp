// The level table's life: read whole from "target.xml" on first use, kept read-only, deleted at exit. A table
// with a hole would hand a null record to whoever asks for that level later, so a read that stops early keeps
// nothing and reports the failure; the next call tries again.
#include "board/TargetUtils.h"

#include <string>

#include "board/LevelRecordParse.h"
#include "engine/log.h"
#include "engine/plist.h"
#include "engine/value.h"

TargetUtils::Table* TargetUtils::levels = nullptr;

namespace {

const char* const kTableFile = "target.xml";

// The texts of one entry; every leaf reads as text, a missing key as "".
struct EntryText {
  explicit EntryText(const engine::Value& entry)
      : mode(entry["mode"].asString()),
        grow(entry["grow"].asString()),
        conditionNumber(entry["conditionnumber"].asString()),
        hard(entry["hard"].asString()),
        sugar(entry["sugar"].asString()),
        egg(entry["egg"].asString()),
        condition(entry["condition"].asString()),
        move(entry["move"].asString()),
        show(entry["show"].asString()),
        star(entry["star"].asString()) {}

  level_records::RecordText view() const {
    return {mode, grow, conditionNumber, hard, sugar, egg, condition, move, show, star};
  }

  std::string mode, grow, conditionNumber, hard, sugar, egg, condition, move, show, star;
};

}  // namespace

const TargetUtils::Table* TargetUtils::getLevels() {
  if (levels != nullptr) return levels;
  engine::Value root;
  if (!engine::readPlist(kTableFile, root)) {
    engine::log("level table: cannot read \"%s\"", kTableFile);
    return nullptr;
  }
  if (!root.isDictionary()) {
    engine::log("level table: \"%s\" is not a dictionary", kTableFile);
    return nullptr;
  }
  auto table = std::make_unique<Table>();
  for (int level = 1; level <= kLevelCount; ++level) {
    const engine::Value& entry = root[std::to_string(level)];
    if (!entry.isDictionary()) {
      engine::log("level table: \"%s\" has no record for level %d", kTableFile, level);
      return nullptr;
    }
    (*table)[level - 1] = std::make_unique<TargetUtils>(level_records::makeRecord(EntryText(entry).view(), level));
  }
  levels = table.release();
  return levels;
}

const TargetUtils* TargetUtils::record(int level) {
  if (level < 1 || level > kLevelCount) {
    engine::log("level table: no level %d (levels are 1..%d)", level, kLevelCount);
    return nullptr;
  }
  const Table* table = getLevels();
  return table == nullptr ? nullptr : (*table)[level - 1].get();
}

void TargetUtils::destroy() {
  delete levels;
  levels = nullptr;
}
