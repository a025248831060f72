// The level table's life: read whole from "target.xml" on first use in one walk over the file, kept read-only,
// deleted at exit. A table with a hole would hand a null record to whoever asks for that level later, so a read
// that stops early keeps nothing and reports the failure; the next call tries again.
#include "board/TargetUtils.h"

#include <array>
#include <charconv>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "board/LevelRecordParse.h"
#include "engine/log.h"
#include "engine/plist.h"

TargetUtils::Table* TargetUtils::levels = nullptr;

namespace {

const char* const kTableFile = "target.xml";

// The level a key of the table names: 1..kLevelCount written as std::to_string writes it; 0 for any other key.
int levelOfKey(std::string_view key) {
  if (key.empty() || key.front() < '1' || key.front() > '9') return 0;
  int level = 0;
  const auto parsed = std::from_chars(key.data(), key.data() + key.size(), level);
  if (parsed.ec != std::errc() || parsed.ptr != key.data() + key.size()) return 0;
  return level <= TargetUtils::kLevelCount ? level : 0;
}

// The texts of the entry being read, by key; every leaf reads as text, a missing key as "", a container as "".
// A repeated key keeps its last value. Text leaves are viewed where the document holds them (valid during the
// walk); other leaves are written out into `owned_`.
class EntryText {
 public:
  void clear() { text_ = level_records::RecordText(); }
  void set(std::string_view key, const engine::PlistView* value) {
    const int field = fieldOf(key);
    if (field < 0) return;
    std::string_view level_records::RecordText::*const text = kFields[field].text;
    if (value != nullptr && value->isText()) {
      text_.*text = value->text();
    } else {
      owned_[static_cast<size_t>(field)] = value == nullptr ? std::string() : value->asString();
      text_.*text = owned_[static_cast<size_t>(field)];
    }
  }
  const level_records::RecordText& view() const { return text_; }

 private:
  struct Field {
    std::string_view key;
    std::string_view level_records::RecordText::*text;
  };
  enum FieldIndex { kMode, kGrow, kConditionNumber, kHard, kSugar, kEgg, kCondition, kMove, kShow, kStar };
  static constexpr int kFieldCount = kStar + 1;
  static const Field kFields[kFieldCount];

  // The field a key names; -1 for any other key. The length and a letter or two pick the one candidate, which
  // the key must then equal: every member of every entry comes through here.
  static int fieldOf(std::string_view key) {
    int field = -1;
    switch (key.size()) {
      case 3:
        field = kEgg;
        break;
      case 4:
        switch (key[0]) {
          case 'm':
            field = key[2] == 'd' ? kMode : kMove;
            break;
          case 'g':
            field = kGrow;
            break;
          case 'h':
            field = kHard;
            break;
          case 's':
            field = key[1] == 'h' ? kShow : kStar;
            break;
          default:
            break;
        }
        break;
      case 5:
        field = kSugar;
        break;
      case 9:
        field = kCondition;
        break;
      case 15:
        field = kConditionNumber;
        break;
      default:
        break;
    }
    return field >= 0 && kFields[field].key == key ? field : -1;
  }

  level_records::RecordText text_;
  std::array<std::string, kFieldCount> owned_;
};

const EntryText::Field EntryText::kFields[kFieldCount] = {
    {"mode", &level_records::RecordText::mode},
    {"grow", &level_records::RecordText::grow},
    {"conditionnumber", &level_records::RecordText::conditionNumber},
    {"hard", &level_records::RecordText::hard},
    {"sugar", &level_records::RecordText::sugar},
    {"egg", &level_records::RecordText::egg},
    {"condition", &level_records::RecordText::condition},
    {"move", &level_records::RecordText::move},
    {"show", &level_records::RecordText::show},
    {"star", &level_records::RecordText::star}};

// Builds the records while the file is walked: each level's entry as the file leaves it (a repeated key's last
// value), built when its dictionary closes. The checks' log lines wait for finish(), so that they come in level
// order and only from a file that was read whole.
class TableReader final : public engine::PlistVisitor {
 public:
  TableReader() : table_(std::make_unique<TargetUtils::Table>()), counts_(TargetUtils::kLevelCount) {}

  void enter(std::string_view key, bool dictionary) override {
    if (depth_ == 0) rootIsDictionary_ = dictionary;
    if (depth_ == 1) beginMember(key, dictionary);
    if (depth_ == 2 && level_ != 0) entry_.set(key, nullptr);
    ++depth_;
  }
  void leave() override {
    --depth_;
    if (depth_ == 1 && level_ != 0) endEntry();
  }
  void leaf(std::string_view key, const engine::PlistView& value) override {
    if (depth_ == 1) beginMember(key, false);
    if (depth_ == 2 && level_ != 0) entry_.set(key, &value);
  }

  // The table of a file walked whole, or null (logged) when it is no dictionary or lacks a level's record.
  std::unique_ptr<TargetUtils::Table> finish() {
    if (!rootIsDictionary_) {
      engine::log("level table: \"%s\" is not a dictionary", kTableFile);
      return nullptr;
    }
    for (int level = 1; level <= TargetUtils::kLevelCount; ++level) {
      const TargetUtils* record = (*table_)[static_cast<size_t>(level - 1)].get();
      if (record == nullptr) {
        engine::log("level table: \"%s\" has no record for level %d", kTableFile, level);
        return nullptr;
      }
      level_records::reportRecord(*record, counts_[static_cast<size_t>(level - 1)], level);
    }
    return std::move(table_);
  }

 private:
  // A member of the table: a level's dictionary starts its entry; any other value leaves the level without one.
  void beginMember(std::string_view key, bool dictionary) {
    const int level = levelOfKey(key);
    if (level == 0) return;
    (*table_)[static_cast<size_t>(level - 1)].reset();
    if (!dictionary) return;
    level_ = level;
    entry_.clear();
  }
  void endEntry() {
    const size_t at = static_cast<size_t>(level_ - 1);
    (*table_)[at] = std::make_unique<TargetUtils>(level_records::buildRecord(entry_.view(), counts_[at]));
    level_ = 0;
  }

  std::unique_ptr<TargetUtils::Table> table_;
  std::vector<level_records::RecordCounts> counts_;
  EntryText entry_;
  int depth_ = 0;                  // containers open
  int level_ = 0;                  // the level whose entry is open; 0 for none
  bool rootIsDictionary_ = false;
};

}  // namespace

const TargetUtils::Table* TargetUtils::getLevels() {
  if (levels != nullptr) return levels;
  TableReader reader;
  if (!engine::walkPlist(kTableFile, reader)) {
    engine::log("level table: cannot read \"%s\"", kTableFile);
    return nullptr;
  }
  std::unique_ptr<Table> table = reader.finish();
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
