// A sample level as the generator plans it: the board size, the map objects by cell and the record that goes
// into "target.xml". Plans are pure data, made the same way on every machine (a seeded generator of our own,
// no library distributions), so the generated assets never change between builds.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace levelgen {

constexpr int kLevelCount = 1750;
constexpr int kCellSize = 78;  // pixels of a map tile and a board cell
constexpr int kMaxCols = 9;
constexpr int kMaxRows = 11;

// One object of the map's group "obj": the cell it names and its name.
struct PlacedObject {
  int col = 0;
  int row = 0;
  std::string name;
};

struct LevelPlan {
  int number = 0;
  int cols = 0;  // board columns (the map is two tiles wider)
  int rows = 0;  // board rows (the map is two tiles higher)
  std::vector<PlacedObject> objects;

  int mode = 1;  // 1 targets, 2 versus
  int move = 0;
  int sugar = 0;
  int egg = 0;
  int conditionNumber = 0;
  std::vector<std::pair<int, int>> targets;  // (code, count)
  std::array<int, 10> show{};
  bool grow = false;
  std::array<int, 3> star{};
  bool hard = false;
};

// The plan of level n (1..kLevelCount).
LevelPlan planLevel(int n);

}  // namespace levelgen
