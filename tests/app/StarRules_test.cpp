// The star list and its file text: exact bytes, repairs of bad content, and the migration from the old keys.
#include "app/StarRules.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

TEST(StarRules, FileTextIsCompact) {
  EXPECT_EQ(stars::fileText(""), "{\"starlist\":\"\"}");
  EXPECT_EQ(stars::fileText("").size(), 15u);
  EXPECT_EQ(stars::fileText("323"), "{\"starlist\":\"323\"}");
  EXPECT_EQ(stars::fileText("323").size(), 18u);
}

TEST(StarRules, ParseFileText) {
  struct Case {
    const char* text;
    bool ok;
    const char* list;  // what the list holds afterwards (it starts as "11")
  };
  const Case cases[] = {
      {"{\"starlist\":\"23\"}", true, "23"},
      {"{ \"starlist\" : \"0123\" }\n", true, "0123"},
      {"{}", true, ""},                          // no member: an empty list
      {"{\"starlist\":323}", true, ""},          // not text: an empty list
      {"{\"starlist\":\"3x92\"}", true, "3002"}, // only digits 0 to 3 are stars
      {"{\"starlist\":\"32", false, "11"},       // cut short: the stars are kept
      {"", false, "11"},
      {"[\"323\"]", false, "11"},
  };
  for (const Case& c : cases) {
    std::string list = "11";
    EXPECT_EQ(stars::parseFileText(c.text, list), c.ok) << c.text;
    EXPECT_EQ(list, c.list) << c.text;
  }
  std::string list;
  EXPECT_TRUE(stars::parseFileText(stars::fileText(std::string(2000, '2')), list));
  EXPECT_EQ(list.size(), static_cast<size_t>(stars::kLevelCount));
}

TEST(StarRules, SetAndReadLevels) {
  std::string list = "312";
  EXPECT_EQ(stars::starsOf(list, 1), 3);
  EXPECT_EQ(stars::starsOf(list, 4), 0);
  EXPECT_EQ(stars::starsOf(list, 0), 0);
  EXPECT_EQ(stars::starsOf(list, -5), 0);

  EXPECT_TRUE(stars::setStars(list, 2, 3));
  EXPECT_EQ(list, "332");
  EXPECT_TRUE(stars::setStars(list, 4, 1));
  EXPECT_EQ(list, "3321");
  // A gap past the end reads 0 stars, so each digit stays at its own level.
  EXPECT_TRUE(stars::setStars(list, 7, 2));
  EXPECT_EQ(list, "3321002");
  // Out-of-range counts are clamped to one digit.
  EXPECT_TRUE(stars::setStars(list, 1, 10));
  EXPECT_TRUE(stars::setStars(list, 2, -1));
  EXPECT_EQ(list, "3021002");

  EXPECT_FALSE(stars::setStars(list, 0, 3));
  EXPECT_FALSE(stars::setStars(list, -1, 3));
  EXPECT_FALSE(stars::setStars(list, stars::kLevelCount + 1, 3));
  EXPECT_EQ(list, "3021002");
  EXPECT_TRUE(stars::setStars(list, stars::kLevelCount, 3));
  EXPECT_EQ(list.size(), static_cast<size_t>(stars::kLevelCount));
}

TEST(StarRules, MigrateFromOldKeys) {
  const std::map<int, std::string> old = {{1, "3"}, {2, "1"}, {3, "2"}, {5, "12"}, {6, "x"}};
  auto oldValue = [&](int level) {
    auto it = old.find(level);
    return it == old.end() ? std::string("0") : it->second;
  };
  EXPECT_EQ(stars::migrate(4, oldValue), "312");
  EXPECT_EQ(stars::migrate(1, oldValue), "");
  EXPECT_EQ(stars::migrate(0, oldValue), "");
  EXPECT_EQ(stars::migrate(8, oldValue), "3120300");  // "12" clamps to 3, "x" reads 0
  EXPECT_EQ(stars::migrate(100000, oldValue).size(), static_cast<size_t>(stars::kLevelCount));
}

}  // namespace
