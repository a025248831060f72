// The sample levels that ship with the app's assets: every record reads, every map loads inside the board's
// bounds, the first hundred levels show every form of the map's object names, and every target asks for what
// its map can give.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "board/MapObjectName.h"
#include "board/TargetUtils.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/tilemap.h"

namespace {

using board::MapObjectKind;

// What one map holds, by the map reader's reading of its names.
struct MapContents {
  // Both sizes stay 0 when the map cannot be loaded, which is how a missing map shows up in the
  // size checks.
  int cols = 0;
  int rows = 0;
  std::vector<board::MapObject> objects;
  // The key holds one colour per cell, so a later preset tile on the same cell replaces an earlier
  // one.
  std::map<std::pair<int, int>, int> presetColours;  // (col, row) -> colour of a preset plain or special tile
  std::vector<std::string> refused;  // names with the reason
  std::vector<std::string> outside;  // objects whose cell is off the board

  // A negative argument matches anything, so count(Tile, 10) takes every tile of type 10 whatever
  // its c. For the same reason this cannot select negative numbers such as the cell kinds -1 to
  // -3.
  int count(MapObjectKind kind, int a = -1, int c = -1) const {
    int n = 0;
    for (const board::MapObject& o : objects) {
      if (o.kind == kind && (a < 0 || o.a == a) && (c < 0 || o.c == c)) ++n;
    }
    return n;
  }
  // The category sits in the object's c and the kind in its a, so the arguments come in the
  // opposite order to count().
  int obstacles(int category, int kind = -1) const {
    int n = 0;
    for (const board::MapObject& o : objects) {
      if (o.kind == MapObjectKind::Obstacle && o.c == category && (kind < 0 || o.a == kind)) ++n;
    }
    return n;
  }
};

// The level table is loaded once and shared by all the tests, while each test reads its maps anew
// through read().
class SampleLevels : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The environment names the asset folders; the build's own folders stand in when it does not.
    auto folder = [](const char* variable, const char* fallback) {
      // A variable that is set but empty counts as unset.
      const char* dir = std::getenv(variable);
      return std::string(dir != nullptr && *dir != '\0' ? dir : fallback);
    };
    const std::vector<std::string> paths = {folder("TOLVANE_ASSETS", TOLVANE_ASSETS_FOLDER),
                                            folder("TOLVANE_GENERATED_ASSETS", TOLVANE_GENERATED_FOLDER)};
    // This must come before getLevels(), and the paths stay in force for the maps that read()
    // loads later.
    engine::FileUtils::instance().setSearchPaths(paths);
    // The versus records log a line each; keep the test output readable.
    const engine::LogSink previous = engine::setLogSink([](const std::string&, const std::string&) {});
    // Drops a table that an earlier suite may have loaded, so that the next call reads through the
    // paths just set.
    TargetUtils::destroy();
    table_ = TargetUtils::getLevels();
    // Only the table load is silenced; messages from map loading still reach the usual sink.
    engine::setLogSink(previous);
  }
  static void TearDownTestSuite() { TargetUtils::destroy(); }

  // A missing map gives empty contents with size 0 x 0; a map without an "obj" group keeps its
  // size but has no objects.
  static MapContents read(int level) {
    MapContents contents;
    const auto map = engine::TileMap::load("map/map" + std::to_string(level) + ".tmx");
    if (map == nullptr) return contents;
    // The map is two tiles wider and taller than the board: 11 x 13 tiles make 9 columns and 11
    // rows.
    contents.cols = map->widthInTiles() - 2;
    contents.rows = map->heightInTiles() - 2;
    const engine::TileObjectGroup* group = map->objectGroup("obj");
    if (group == nullptr) return contents;
    for (const engine::TileObject& object : group->objects) {
      // Cells are 78 units wide and the first map column is border: x = 78 gives column 0, x = 0
      // gives -1, which is off the board. The row has no such shift, so y = 0 is already row 0.
      const int col = static_cast<int>(object.x) / 78 - 1;
      const int row = static_cast<int>(object.y) / 78;
      // An object off the board is reported here but still added to the objects below, so it takes
      // part in the counts.
      if (col < 0 || row < 0 || col >= contents.cols || row >= contents.rows) contents.outside.push_back(object.name);
      const board::MapObject read = board::readMapObjectName(object.name);
      if (read.kind == MapObjectKind::Refused) contents.refused.push_back(object.name + ": " + read.reason);
      // Types 9 and 10 are left out, since only 1 to 8 are colours.
      if (read.kind == MapObjectKind::Tile && read.a >= 1 && read.a <= 8) contents.presetColours[{col, row}] = read.a;
      contents.objects.push_back(read);
    }
    return contents;
  }

  static const TargetUtils::Table* table_;
};

const TargetUtils::Table* SampleLevels::table_ = nullptr;

TEST_F(SampleLevels, EveryRecordReadsWithSoundValues) {
  ASSERT_NE(table_, nullptr) << "target.xml missing or incomplete";
  int versus = 0;
  for (int n = 1; n <= TargetUtils::kLevelCount; ++n) {
    SCOPED_TRACE(n);
    // Levels count from 1 and the table from 0.
    const TargetUtils& record = *(*table_)[static_cast<size_t>(n - 1)];
    ASSERT_TRUE(record.mode == 1 || record.mode == 2);
    EXPECT_GT(record.move, 0);
    EXPECT_TRUE(record.star[0] > 0 && record.star[0] < record.star[1] && record.star[1] < record.star[2]);
    int colours = 0;
    for (int i = 0; i < 8; ++i) {
      const int weight = record.show[static_cast<size_t>(i)];
      // Only weights from 1 to 999 count as a colour that can be drawn; 0 and anything from 1000
      // up do not.
      colours += weight > 0 && weight < 1000;
    }
    EXPECT_GE(colours, 3) << "a start fill without a ready match needs three colours";
    if (record.mode == 2) {
      ++versus;
      EXPECT_FALSE(record.hasTargets);
      EXPECT_GE(record.conditionNumber, 1);  // the computer's level
      // Versus records carry no targets, so the target and hard checks below do not apply to them.
      continue;
    }
    EXPECT_GE(record.targets.size(), 1u);
    EXPECT_LE(record.targets.size(), 4u);
    EXPECT_EQ(record.conditionNumber, static_cast<int>(record.targets.size()));
    for (const CollectTarget& target : record.targets) {
      EXPECT_TRUE(TargetCode::isKnown(target.id)) << target.id;
      EXPECT_GT(target.count, 0);
    }
    // Checked both ways: levels 12, 24 and so on must be hard, and the other collect levels must
    // not be.
    EXPECT_EQ(record.hard, n % 12 == 0);
  }
  EXPECT_GE(versus, 20);
}

TEST_F(SampleLevels, EveryMapLoadsInsideTheBoard) {
  for (int n = 1; n <= TargetUtils::kLevelCount; ++n) {
    SCOPED_TRACE(n);
    const MapContents map = read(n);
    // The assertion ends the whole test at the first map that fails to load, so later levels are
    // not reported.
    ASSERT_GE(map.cols, 3) << "map missing or too narrow";
    ASSERT_GE(map.rows, 3);
    EXPECT_LE(map.cols, 9);
    EXPECT_LE(map.rows, 11);
    // The message is evaluated only on failure, so front() is never called on an empty list.
    EXPECT_TRUE(map.refused.empty()) << map.refused.front();
    EXPECT_TRUE(map.outside.empty()) << map.outside.front();
  }
}

// The start fill tests only the tiles it draws, so preset tiles must not line up three of a colour themselves.
TEST_F(SampleLevels, PresetTilesMakeNoReadyMatch) {
  for (int n = 1; n <= TargetUtils::kLevelCount; ++n) {
    const MapContents map = read(n);
    for (const auto& entry : map.presetColours) {
      const auto& cell = entry.first;
      const auto& colour = entry.second;
      // A cell without a preset tile compares as different, which also covers neighbours beyond
      // the edge.
      auto same = [&](int dc, int dr) {
        const auto it = map.presetColours.find({cell.first + dc, cell.second + dr});
        return it != map.presetColours.end() && it->second == colour;
      };
      // Looking one way is enough because every preset cell is visited: a run over columns 2, 3
      // and 4 is found from column 2.
      EXPECT_FALSE(same(1, 0) && same(2, 0)) << "level " << n << " row " << cell.second;
      EXPECT_FALSE(same(0, 1) && same(0, 2)) << "level " << n << " column " << cell.first;
    }
  }
}

TEST_F(SampleLevels, TheFirstHundredShowEveryNameFormBlockerAndLayer) {
  std::set<MapObjectKind> kinds;
  std::set<int> categories, specials, cellKinds;
  bool colourBall = false, levelled = false, nothing = false;
  for (int n = 1; n <= 100; ++n) {
    for (const board::MapObject& o : read(n).objects) {
      kinds.insert(o.kind);
      if (o.kind == MapObjectKind::Obstacle) categories.insert(o.c);
      // Big obstacles have a kind of their own, so their category is added by hand to complete the
      // set compared below.
      if (o.kind == MapObjectKind::BigObstacle) categories.insert(board::kCategoryBig);
      if (o.kind == MapObjectKind::CellKind) cellKinds.insert(o.a);
      // For type 10, b tells the colour ball (4) from the levelled tile (0), so those are kept out
      // of the specials.
      if (o.kind == MapObjectKind::Tile && o.a < 10) specials.insert(o.b);
      if (o.kind == MapObjectKind::Tile && o.a == 10 && o.b == 4) colourBall = true;
      if (o.kind == MapObjectKind::Tile && o.a == 10 && o.b == 0) levelled = true;
      if (o.kind == MapObjectKind::Ignored) nothing = true;
    }
  }
  // Relies on the enum running without gaps from EmptyCell up to Count; kinds before EmptyCell are
  // not demanded.
  for (int k = static_cast<int>(MapObjectKind::EmptyCell); k < static_cast<int>(MapObjectKind::Count); ++k) {
    EXPECT_TRUE(kinds.count(static_cast<MapObjectKind>(k))) << "no object of kind " << k;
  }
  // An exact comparison, so an extra category fails as surely as a missing one.
  EXPECT_EQ(categories, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(specials, (std::set<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(cellKinds, (std::set<int>{-1, -2, -3}));
  EXPECT_TRUE(colourBall);
  EXPECT_TRUE(levelled);
  EXPECT_TRUE(nothing) << "the numbers that put nothing (95, 110) should appear once";
}

TEST_F(SampleLevels, EveryTargetAsksForWhatItsMapCanGive) {
  ASSERT_NE(table_, nullptr);
  for (int n = 1; n <= TargetUtils::kLevelCount; ++n) {
    const TargetUtils& record = *(*table_)[static_cast<size_t>(n - 1)];
    if (record.mode != 1) continue;
    const MapContents map = read(n);
    for (const CollectTarget& t : record.targets) {
      SCOPED_TRACE("level " + std::to_string(n) + " target " + std::to_string(t.id));
      // The tens digit is the family and the units digit the kind: 34 is family 3, kind 4.
      const int family = t.id / 10;
      const int kind = t.id % 10;
      // Objects that share a number count as one big blocker.
      std::set<int> bigIds;
      for (const board::MapObject& o : map.objects) {
        if (o.kind == MapObjectKind::BigObstacle) bigIds.insert(o.a);
      }
      if (family == 1) {
        const int weight = record.show[static_cast<size_t>(kind - 1)];
        EXPECT_TRUE(weight > 0 && weight < 1000) << "colour " << kind << " never spawns";
        // Caps the demand at four tiles a move: 20 moves allow a target of at most 80.
        EXPECT_LE(t.count, record.move * 4);
      } else if (t.id == 21) {
        // Either the map already holds enough type 10 tiles or they can spawn. The last two digits
        // of the entry are the weight, so 305 gives 5 and passes, while 300 gives 0.
        EXPECT_TRUE(map.count(MapObjectKind::Tile, 10) >= t.count || record.show[9] % 100 > 0);
      } else if (family == 3) {
        EXPECT_LE(t.count, map.count(MapObjectKind::Floor, kind));
      } else if (family == 4) {
        EXPECT_LE(t.count, map.obstacles(board::kCategoryGeneric, kind));
      } else if (family == 5) {
        // An item counts as 50 + its picture number / 10, once for all its cells.
        std::set<int> items;
        for (const board::MapObject& o : map.objects) {
          // With target 53, a picture number of 37 fits, since 37 / 10 is 3. Cells of one item
          // share b, so the set keeps that item once.
          if (o.kind == MapObjectKind::Task && o.a / 10 == kind) items.insert(o.b);
        }
        EXPECT_LE(t.count, static_cast<int>(items.size()));
      } else if (t.id == TargetCode::kCarrot) {
        // From here to popcorn one source on the map is enough; the target's count is not compared
        // with it.
        EXPECT_GE(map.obstacles(board::kCategoryCarrot, 1), 1);
      } else if (t.id == TargetCode::kMilk) {
        EXPECT_GE(map.obstacles(board::kCategoryCarrot, 2), 1);
      } else if (t.id == TargetCode::kSugared) {
        // Either source will do, so the two counts are added.
        EXPECT_GE(map.count(MapObjectKind::SugarBackground) + map.obstacles(board::kCategorySugarBottle), 1);
      } else if (t.id == TargetCode::kPopcorn) {
        EXPECT_GE(map.obstacles(board::kCategoryPopcorn), 1);
      } else if (t.id == TargetCode::kBigBlocker) {
        EXPECT_LE(t.count, static_cast<int>(bigIds.size()));
      } else if (t.id == TargetCode::kJelly) {
        EXPECT_LE(t.count, map.count(MapObjectKind::Jelly));
      } else if (family == 9) {
        EXPECT_LE(t.count, map.obstacles(board::kCategoryGiftBox, kind));
      }
    }
  }
}

}  // namespace
