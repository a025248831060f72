// The event level's record from its map's properties: what each property fills (a missing one reads 0 or empty,
// "grow" is on only at 1) and the records the controller could not play (no target, too many, a "show" that is
// not ten weights, a "star" that is not three rising thresholds).
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "carnival/EventRecord.h"
#include "engine/tilemap.h"

namespace {

using eventrecord::Record;
using eventrecord::Refusal;

// A record the controller accepts; the rows change one property of it.
const std::map<std::string, std::string> kUsable = {
    {"move", "30"}, {"condition", "11:12,13:5"},         {"sugar", "5"}, {"egg", "3"}, {"star", "100:200:300"},
    {"grow", "1"},  {"show", "20:20:20:20:0:0:0:0:0:9"},
};

// The usable record with `key` set to `text`, or removed when `text` is null.
engine::TileProperties with(const std::string& key, const char* text) {
  engine::TileProperties properties;
  for (const auto& [name, value] : kUsable) {
    if (name != key) properties.set(name, value);
  }
  if (text != nullptr) properties.set(key, text);
  return properties;
}

TEST(EventRecord, TheUsableRecordFillsEveryField) {
  Record r;
  ASSERT_EQ(eventrecord::read(with("", nullptr), r), Refusal::None);
  EXPECT_EQ(r.move, 30);
  EXPECT_EQ(r.targets, (std::vector<CollectTarget>{{11, 12}, {13, 5}}));
  EXPECT_EQ(r.sugar, 5);
  EXPECT_EQ(r.egg, 3);
  EXPECT_EQ(r.star, (std::array<int, 3>{100, 200, 300}));
  EXPECT_TRUE(r.grow);
  EXPECT_EQ(r.show, (std::array<int, 10>{20, 20, 20, 20, 0, 0, 0, 0, 0, 9}));
}

TEST(EventRecord, EachPropertyReadsAsItsTextSays) {
  struct Row {
    const char* key;
    const char* text;  // null: the property is missing
    std::function<int(const Record&)> field;
    int expected;
  };
  const auto move = [](const Record& r) { return r.move; };
  const auto grow = [](const Record& r) { return r.grow ? 1 : 0; };
  const auto sugar = [](const Record& r) { return r.sugar; };
  const auto egg = [](const Record& r) { return r.egg; };
  const auto targets = [](const Record& r) { return static_cast<int>(r.targets.size()); };
  const auto lastCount = [](const Record& r) { return r.targets.back().count; };
  const Row rows[] = {
      {"move", nullptr, move, 0},
      {"move", "7", move, 7},
      {"grow", "2", grow, 0},
      {"grow", "0", grow, 0},
      {"grow", nullptr, grow, 0},
      {"grow", "1", grow, 1},
      {"sugar", nullptr, sugar, 0},
      {"egg", nullptr, egg, 0},
      {"condition", "11:5", targets, 1},
      {"condition", "11:5,12:5,13:5,14:6", targets, 4},
      {"condition", "11:5,,12:9,", targets, 2},
      {"condition", "11:5,,12:9,", lastCount, 9},
  };
  for (const Row& row : rows) {
    Record r;
    const std::string name = std::string(row.key) + "=" + (row.text != nullptr ? row.text : "(missing)");
    ASSERT_EQ(eventrecord::read(with(row.key, row.text), r), Refusal::None) << name;
    EXPECT_EQ(row.field(r), row.expected) << name;
  }
}

TEST(EventRecord, RecordsTheControllerCannotPlayAreRefused) {
  struct Row {
    const char* key;
    const char* text;  // null: the property is missing
    Refusal expected;
  };
  const Row rows[] = {
      {"condition", nullptr, Refusal::NoTarget},
      {"condition", "", Refusal::NoTarget},
      {"condition", ",", Refusal::NoTarget},
      {"condition", "11:5,12:5,13:5,14:5,15:5", Refusal::TooManyTargets},
      {"condition", "abc", Refusal::BadTarget},
      {"condition", "11:5,77:5", Refusal::BadTarget},
      {"condition", "11:0", Refusal::BadTarget},
      {"condition", "11:-3", Refusal::BadTarget},
      {"show", nullptr, Refusal::ShowCount},
      {"show", "20:20:20:20:0:0:0:0:0", Refusal::ShowCount},
      {"show", "20:20:20:20:0:0:0:0:0:0:1", Refusal::ShowCount},
      {"star", nullptr, Refusal::StarCount},
      {"star", "1:2", Refusal::StarCount},
      {"star", "1:2:3:4", Refusal::StarCount},
      {"star", "300:200:100", Refusal::StarsNotRising},
      {"star", "100:100:200", Refusal::StarsNotRising},
      {"star", "0:0:0", Refusal::StarsNotRising},
  };
  for (const Row& row : rows) {
    Record r;
    const std::string name = std::string(row.key) + "=" + (row.text != nullptr ? row.text : "(missing)");
    EXPECT_EQ(eventrecord::read(with(row.key, row.text), r), row.expected) << name;
    EXPECT_STRNE(eventrecord::describe(row.expected), "accepted") << name;
  }
}

}  // namespace
