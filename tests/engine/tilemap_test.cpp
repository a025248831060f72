// The TMX reader: sizes, typed properties, object groups in file order with the bottom-left y, and refusal of
// malformed files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/files.h"
#include "LogCapture.h"
#include "engine/tilemap.h"

namespace {

using testsupport::LogCapture;

// 5 x 4 tiles of 78 px: 312 px high.
const char* const kSmallMap = R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.2" orientation="orthogonal" width="5" height="4" tilewidth="78" tileheight="78">
 <properties>
  <property name="title" value="small"/>
  <property name="move" type="int" value="25"/>
  <property name="grow" type="bool" value="true"/>
  <property name="note">two
lines</property>
 </properties>
 <layer name="bg" width="5" height="4"><data encoding="csv">1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1</data></layer>
 <objectgroup name="marks"/>
 <objectgroup name="obj">
  <object id="3" name="floor_11" type="cell" x="78" y="234" width="78" height="78">
   <properties><property name="extra" value="7"/></properties>
  </object>
  <object id="1" name="0" x="156.5" y="0" width="78" height="78"/>
  <object id="2" name="pk_2" class="versus" x="100" y="10"/>
 </objectgroup>
</map>
)";

// Parses the literal directly, with no file involved. The ASSERT lines guard the steps that
// follow: a null map or group, or a short object list, ends the test before it is dereferenced or
// indexed.
TEST(TileMap, ReadsSizesPropertiesAndObjectsInFileOrder) {
  const auto map = engine::TileMap::parse(kSmallMap);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->widthInTiles(), 5);
  EXPECT_EQ(map->heightInTiles(), 4);
  EXPECT_EQ(map->tileWidth(), 78);
  EXPECT_EQ(map->tileHeight(), 78);
  EXPECT_EQ(map->pixelWidth(), 390);
  EXPECT_EQ(map->pixelHeight(), 312);

  const engine::TileProperties& props = map->properties();
  EXPECT_EQ(props.getString("title"), "small");
  EXPECT_EQ(props.getInt("move"), 25);
  EXPECT_TRUE(props.getBool("grow"));
  // This property has no value attribute, so its value comes from the element's text, with the
  // line break kept.
  EXPECT_EQ(props.getString("note"), "two\nlines");
  EXPECT_FALSE(props.has("missing"));
  // A missing key reads as the neutral value of each type, just as a stored "0" does for getInt;
  // only has() tells the two apart.
  EXPECT_EQ(props.getString("missing"), "");
  EXPECT_EQ(props.getInt("missing"), 0);
  EXPECT_FALSE(props.getBool("missing"));

  // The tile layer is not counted, while the self-closed "marks" group is: it is found and empty,
  // unlike an unknown name, which gives null.
  ASSERT_EQ(map->objectGroups().size(), 2u);
  EXPECT_NE(map->objectGroup("marks"), nullptr);
  EXPECT_TRUE(map->objectGroup("marks")->objects.empty());
  EXPECT_EQ(map->objectGroup("none"), nullptr);

  const engine::TileObjectGroup* obj = map->objectGroup("obj");
  ASSERT_NE(obj, nullptr);
  ASSERT_EQ(obj->objects.size(), 3u);
  // File order, not id order.
  EXPECT_EQ(obj->objects[0].id, 3);
  EXPECT_EQ(obj->objects[1].id, 1);
  EXPECT_EQ(obj->objects[2].id, 2);
}

TEST(TileMap, ReportsObjectsFromTheBottomLeft) {
  const auto map = engine::TileMap::parse(kSmallMap);
  ASSERT_NE(map, nullptr);
  // A reference reached through the map, so `map` has to stay in scope for as long as `objects` is
  // used.
  const std::vector<engine::TileObject>& objects = map->objectGroup("obj")->objects;

  // y = 312 - file y - height.
  struct Case {
    const char* name;
    const char* type;
    float x, y, width, height;
  };
  // With the map 312 px high, the rows work out as 312 - 234 - 78 = 0, 312 - 0 - 78 = 234 and 312
  // - 10 - 0 = 302.
  const Case cases[] = {
      {"floor_11", "cell", 78, 0, 78, 78},     // top-left of the file's frame is the bottom row
      {"0", "", 156.5f, 234, 78, 78},          // file y 0 is the top row; fractions are kept
      {"pk_2", "versus", 100, 302, 0, 0},      // no size: only the file's y counts; "class" reads as type
  };
  ASSERT_EQ(objects.size(), std::size(cases));
  for (size_t i = 0; i < objects.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(objects[i].name, cases[i].name);
    EXPECT_EQ(objects[i].type, cases[i].type);
    EXPECT_FLOAT_EQ(objects[i].x, cases[i].x);
    EXPECT_FLOAT_EQ(objects[i].y, cases[i].y);
    EXPECT_FLOAT_EQ(objects[i].width, cases[i].width);
    EXPECT_FLOAT_EQ(objects[i].height, cases[i].height);
  }
  // The nested property belongs to its object, and it has no type attribute: getInt converts the
  // text "7" by itself.
  EXPECT_EQ(objects[0].properties.getInt("extra"), 7);
}

TEST(TileProperties, TypedReadsOfText) {
  struct Case {
    const char* text;
    // The leading whole number after any spaces, or 0 when there is none: "2.75" stops at the
    // point and "1e999" at the "e", giving 2 and 1. Values beyond the range of int are clamped to
    // its ends.
    int asInt;
    float asFloat;
    // Not derived from the number: "", "0" and "false" read false, yet "abc" reads true although
    // its int is 0.
    bool asBool;
  };
  // The lowest int is written as -2147483647 - 1 because 2147483648 alone does not fit an int.
  const Case cases[] = {
      {"", 0, 0, false},
      {"0", 0, 0, false},
      {"false", 0, 0, false},
      {"true", 0, 0, true},
      {"1", 1, 1, true},
      {"-3", -3, -3, true},
      {"12abc", 12, 12, true},
      {"  42", 42, 42, true},
      {"abc", 0, 0, true},
      {"2.75", 2, 2.75f, true},
      {"99999999999", 2147483647, 99999999999.0f, true},
      {"-99999999999", -2147483647 - 1, -99999999999.0f, true},
      {"1e999", 1, 0, true},  // an overflowing float reads neutral, not infinity
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    engine::TileProperties props;
    props.set("k", c.text);
    // Holds for the empty text too: a key set to "" is present, though it reads like a missing
    // one.
    EXPECT_TRUE(props.has("k"));
    EXPECT_EQ(props.getInt("k"), c.asInt);
    EXPECT_FLOAT_EQ(props.getFloat("k"), c.asFloat);
    EXPECT_EQ(props.getBool("k"), c.asBool);
  }
}

TEST(TileMap, RefusesMalformedFilesWithALogLine) {
  // A valid opening that, closed by objectTail, leaves the object's own attributes as the one
  // thing wrong in the rows built from it.
  const std::string objectHead = R"(<map width="3" height="3" tilewidth="78" tileheight="78"><objectgroup name="obj">)";
  const std::string objectTail = "</objectgroup></map>";
  struct Case {
    const char* why;
    std::string text;
  };
  // Sizes are read more strictly than properties: "3.5" is refused, where getInt would cut "2.75"
  // to 2. The huge width fits an int, but 100000000 * 78 pixels would not. 1e30 is a finite float,
  // so refusing it takes a range limit beyond the nan and inf checks. An object may omit its
  // height, as pk_2 does above, but not give it as text.
  const Case cases[] = {
      {"empty", ""},
      {"not xml", "this is not a map"},
      {"cut short", R"(<map width="3" height="3" tilewidth="78" tileheight="78"><objectgroup name="obj">)"},
      {"other root", R"(<tileset name="x"/>)"},
      {"no width", R"(<map height="3" tilewidth="78" tileheight="78"/>)"},
      {"zero height", R"(<map width="3" height="0" tilewidth="78" tileheight="78"/>)"},
      {"negative tile", R"(<map width="3" height="3" tilewidth="-78" tileheight="78"/>)"},
      {"text size", R"(<map width="three" height="3" tilewidth="78" tileheight="78"/>)"},
      {"fraction size", R"(<map width="3.5" height="3" tilewidth="78" tileheight="78"/>)"},
      {"huge size", R"(<map width="100000000" height="3" tilewidth="78" tileheight="78"/>)"},
      {"nan x", objectHead + R"(<object id="1" name="1" x="nan" y="0"/>)" + objectTail},
      {"inf y", objectHead + R"(<object id="1" name="1" x="0" y="inf"/>)" + objectTail},
      {"far x", objectHead + R"(<object id="1" name="1" x="1e30" y="0"/>)" + objectTail},
      {"text height", objectHead + R"(<object id="1" name="1" x="0" y="0" height="tall"/>)" + objectTail},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Made anew for each row, so the line checked below comes from this row's parse.
    LogCapture log;
    EXPECT_EQ(engine::TileMap::parse(c.text, "bad.tmx"), nullptr);
    // back() on an empty list is undefined, so this has to stop the test first.
    ASSERT_FALSE(log.lines().empty());
    EXPECT_NE(log.lines().back().find("bad.tmx"), std::string::npos) << log.lines().back();
  }
}

TEST(TileMap, LoadsByAssetNameAndGivesNullForAMissingOrBadFile) {
  namespace fs = std::filesystem;
  // The process id keeps test processes running at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("tilemap_load_" + std::to_string(::getpid()));
  fs::create_directories(dir / "map");
  // The temporary stream is closed at the end of the statement, so the text is on disk before
  // load() reads it.
  std::ofstream(dir / "map" / "map1.tmx") << kSmallMap;
  std::ofstream(dir / "map" / "map2.tmx") << "<map width=";
  // A copy, since the FileUtils instance is shared with the other tests of this process and its
  // paths are replaced next.
  const std::vector<std::string> saved = engine::FileUtils::instance().searchPaths();
  engine::FileUtils::instance().setSearchPaths({dir.string()});

  const auto map = engine::TileMap::load("map/map1.tmx");
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->objectGroup("obj")->objects.size(), 3u);
  {
    LogCapture log;
    EXPECT_EQ(engine::TileMap::load("map/map9.tmx"), nullptr);
    // Loaded last on purpose: the check below looks at the final log line, which must name this
    // file and not the missing one.
    EXPECT_EQ(engine::TileMap::load("map/map2.tmx"), nullptr);
    ASSERT_FALSE(log.lines().empty());
    EXPECT_NE(log.lines().back().find("map/map2.tmx"), std::string::npos) << log.lines().back();
  }

  // Restores the shared paths before the folder goes, so later lookups do not search a deleted
  // folder.
  engine::FileUtils::instance().setSearchPaths(saved);
  fs::remove_all(dir);
}

}  // namespace
