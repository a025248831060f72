// The level table's life: read whole from "target.xml" on first use, kept read-only, deleted at exit. A table
// with a hole would hand a null record to whoever asks for that level later, so a read that stops early keeps
// nothing and reports the failure; the next call tries again.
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

// The texts of one entry; every leaf reads as text, a missing key as "". A repeated key keeps its last value.
// Text leaves are viewed where the document holds them; other leaves are written out into `owned`.
class EntryText {
 public:
  explicit EntryText(const engine::PlistView& entry) {
    entry.forEachMember([this](std::string_view key, engine::PlistView value) {
      for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (key != kFields[i].key) continue;
        if (value.isText()) {
          text_.*kFields[i].text = value.text();
        } else {
          owned_[i] = value.asString();
          text_.*kFields[i].text = owned_[i];
        }
        return;
      }
    });
  }
  EntryText(const EntryText&) = delete;
  EntryText& operator=(const EntryText&) = delete;

  // Valid while this and the document live.
  const level_records::RecordText& view() const { return text_; }

 private:
  struct Field {
    std::string_view key;
    std::string_view level_records::RecordText::*text;
  };
  static constexpr std::size_t kFieldCount = 10;
  static const Field kFields[kFieldCount];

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

// The level a key of the table names: 1..kLevelCount written as std::to_string writes it; 0 for any other key.
int levelOfKey(std::string_view key) {
  if (key.empty() || key.front() < '1' || key.front() > '9') return 0;
  int level = 0;
  const auto parsed = std::from_chars(key.data(), key.data() + key.size(), level);
  if (parsed.ec != std::errc() || parsed.ptr != key.data() + key.size()) return 0;
  return level <= TargetUtils::kLevelCount ? level : 0;
}

}  // namespace

const TargetUtils::Table* TargetUtils::getLevels() {
  if (levels != nullptr) return levels;
  engine::PlistDocument document;
  if (!document.read(kTableFile)) {
    engine::log("level table: cannot read \"%s\"", kTableFile);
    return nullptr;
  }
  const engine::PlistView root = document.root();
  if (!root.isDictionary()) {
    engine::log("level table: \"%s\" is not a dictionary", kTableFile);
    return nullptr;
  }
  // Each level's entry as the file leaves it: a repeated key's last value.
  std::vector<engine::PlistView> entries(kLevelCount);
  root.forEachMember([&entries](std::string_view key, engine::PlistView value) {
    const int level = levelOfKey(key);
    if (level != 0) entries[static_cast<size_t>(level - 1)] = value;
  });
  auto table = std::make_unique<Table>();
  for (int level = 1; level <= kLevelCount; ++level) {
    const engine::PlistView& entry = entries[static_cast<size_t>(level - 1)];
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
