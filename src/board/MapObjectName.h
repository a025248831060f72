// What a level map object's name puts into its cell. The name is the map's only language for cell contents:
// "0" for an empty start cell, a number for tiles and cell kinds, or a key with values at fixed positions.
// Reading a name is pure; the level controller applies the result to its grids in one place.
#pragma once

#include <string>

namespace board {

// The one switch the controller dispatches on.
enum class MapObjectKind {
  Ignored,          // matches no rule (also the numbers 90..99 and 110 and above)
  Refused,          // a field outside its table; `reason` says which
  EmptyCell,        // "0": no tile at start
  CellKind,         // negative number: a = cellKind
  Tile,             // a plain tile: a = type, b = special, c = level (kKeepLevel: the factory's level)
  SugarBox,         // "sugar_box"
  Nut,              // a = level
  Jelly,            // a = level
  Floor,            // a = kind, b = level
  Cage,             // a = kind, b = level
  Bubble,           // a = kind, b = level
  Obstacle,         // a = kind, b = level, c = category
  Conveyor,         // a = path 1..20, b = step 1..81
  Task,             // a = taskType, b = taskGroup 1..20
  Versus,           // a = owner value (2 = computer)
  Tutorial,         // a = step 0..8, b = value
  TeleportOut,      // a = id 1..19
  TeleportIn,       // a = id 1..19
  BigObstacle,      // a = two-digit id, stage digit 1..9
  SugarBackground,  // "sugar_bg"
  Dye,              // a = dye value
  BubbleFloor,      // "pp_bg"
  SpawnTable,       // a = fixed spawn kind
  DoubleTile,       // "double_bg"
  Count
};

// Tile level value meaning "leave the level the tile factory gives".
constexpr int kKeepLevel = -1;

// One read object name.
struct MapObject {
  MapObjectKind kind = MapObjectKind::Ignored;
  int a = 0;
  int b = 0;
  int c = 0;
  const char* reason = "";  // static text, set for Refused
};

// Obstacle categories named by the map (see Obstacle.h for their looks).
enum ObstacleCategory : int {
  kCategoryGeneric = 0,
  kCategoryCarrot = 1,
  kCategoryPopcorn = 2,
  kCategoryBottle = 3,
  kCategoryGiftBox = 4,
  kCategoryBig = 5,
  kCategorySugarBottle = 6,
  kCategoryCar = 7,
};

// The leading decimal number of text from position `from` (the level records' rule: blanks, sign, digits,
// saturated to int); 0 when there is none. Reads nothing past the end.
int leadingInt(const std::string& text, std::size_t from = 0);

// Reads one object name into what it puts in its cell.
MapObject readMapObjectName(const std::string& name);

}  // namespace board
