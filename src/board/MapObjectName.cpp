// Map object names. Three forms, tested in order: exactly "0"; a non-zero leading number; a key found in the
// name with its values at fixed character positions from the start. Fields that index fixed tables are checked
// here so that nothing later writes outside a grid or a table.
#include "board/MapObjectName.h"

#include <cctype>
#include <string_view>

#include "app/TextNumbers.h"
#include "board/BoardGrid.h"

namespace board {

int leadingInt(const std::string& text, std::size_t from) {
  if (from >= text.size()) return 0;
  return textnum::leadingInt(std::string_view(text).substr(from));
}

namespace {

MapObject make(MapObjectKind kind, int a = 0, int b = 0, int c = 0) {
  MapObject o;
  o.kind = kind;
  o.a = a;
  o.b = b;
  o.c = c;
  return o;
}

MapObject refuse(const char* reason) {
  MapObject o;
  o.kind = MapObjectKind::Refused;
  o.reason = reason;
  return o;
}

// The single digit at a fixed position, or -1 when the name is too short or holds no digit there.
int digitAt(const std::string& name, std::size_t at) {
  if (at >= name.size() || !std::isdigit(static_cast<unsigned char>(name[at]))) return -1;
  return name[at] - '0';
}

// The number read from a fixed number of characters at a fixed position ("task_05_2" reads "05").
int fieldInt(const std::string& name, std::size_t at, std::size_t length) {
  if (at >= name.size()) return 0;
  return leadingInt(name.substr(at, length));
}

MapObject readNumber(int n) {
  if (n < 0) return make(MapObjectKind::CellKind, n);
  if (n <= 9) return make(MapObjectKind::Tile, n, 0, kKeepLevel);
  if (n == 10) return make(MapObjectKind::Tile, 10, 4, kKeepLevel);
  if (n <= 89) return make(MapObjectKind::Tile, n / 10, n % 10, kKeepLevel);
  if (n >= 100 && n <= 109) return make(MapObjectKind::Tile, 10, 0, n % 10);
  return make(MapObjectKind::Ignored);
}

MapObject readConveyor(const std::string& name) {
  // move_A_B: A between the key and the last underscore, B after the last underscore.
  const std::size_t last = name.rfind('_');
  if (last == std::string::npos || last < 5) return refuse("conveyor name without path and step");
  const int path = leadingInt(name.substr(5, last - 5));
  const int step = leadingInt(name, last + 1);
  if (path < 1 || path > kConveyorPaths) return refuse("conveyor path outside 1..20");
  if (step < 1 || step > kConveyorSteps) return refuse("conveyor step outside 1..81");
  return make(MapObjectKind::Conveyor, path, step);
}

MapObject readTask(const std::string& name) {
  const int group = leadingInt(name, 8);
  if (group < 1 || group > kTaskItems) return refuse("task group outside 1..20");
  return make(MapObjectKind::Task, fieldInt(name, 5, 2), group);
}

MapObject readTutorial(const std::string& name) {
  const int step = digitAt(name, 6);
  if (step < 0 || step >= kTutorialSteps) return refuse("tutorial step outside 0..8");
  return make(MapObjectKind::Tutorial, step, leadingInt(name, 8));
}

MapObject readTeleport(MapObjectKind kind, int id) {
  // 0 means "no teleport" in the grids, so it cannot name one.
  if (id < 1 || id >= kTeleportSlots) return refuse("teleport id outside 1..19");
  return make(kind, id);
}

MapObject readBigObstacle(const std::string& name) {
  const int id = fieldInt(name, 7, 2);
  // The units digit is the stage plus one: 0 would read stage -1.
  if (id < 11 || id > 99 || id % 10 == 0) return refuse("big blocker id needs two digits, stage digit 1..9");
  return make(MapObjectKind::BigObstacle, id);
}

MapObject readGiftBox(const std::string& name) {
  const int kind = digitAt(name, 9);
  if (kind < 0) return refuse("gift box kind is not a digit");
  return make(MapObjectKind::Obstacle, kind, leadingInt(name, 11), kCategoryGiftBox);
}

MapObject readBubble(int v) {
  const int kind = v >= 10 ? v / 10 : 1;
  return make(MapObjectKind::Bubble, kind, v % 10);
}

bool has(const std::string& name, const char* key) { return name.find(key) != std::string::npos; }

}  // namespace

MapObject readMapObjectName(const std::string& name) {
  if (name == "0") return make(MapObjectKind::EmptyCell);
  const int n = leadingInt(name);
  if (n != 0) return readNumber(n);

  // Keys in their order of precedence; values sit right after the key's length in the name.
  if (has(name, "floor_")) {
    const int v = leadingInt(name, 6);
    return make(MapObjectKind::Floor, v / 10, v % 10);
  }
  if (has(name, "obstacle_")) {
    const int v = leadingInt(name, 9);
    return make(MapObjectKind::Obstacle, v / 10, v % 10, kCategoryGeneric);
  }
  if (has(name, "cage_")) {
    const int v = leadingInt(name, 5);
    return make(MapObjectKind::Cage, v / 10, v % 10);
  }
  if (has(name, "move_")) return readConveyor(name);
  if (has(name, "task_")) return readTask(name);
  if (has(name, "pk_")) return make(MapObjectKind::Versus, leadingInt(name, 3));
  if (has(name, "grade_")) return readTutorial(name);
  if (has(name, "tp_up_")) return readTeleport(MapObjectKind::TeleportOut, leadingInt(name, 6));
  if (has(name, "tp_down_")) return readTeleport(MapObjectKind::TeleportIn, leadingInt(name, 8));
  if (has(name, "bigobj_")) return readBigObstacle(name);
  if (has(name, "luobo_")) {
    const int v = leadingInt(name, 6);
    return make(MapObjectKind::Obstacle, v / 10, v % 10, kCategoryCarrot);
  }
  if (has(name, "sugar_bg")) return make(MapObjectKind::SugarBackground);
  if (has(name, "paopao_")) return readBubble(leadingInt(name, 7));
  if (has(name, "ranse_")) return make(MapObjectKind::Dye, leadingInt(name, 6));
  if (has(name, "sugar_box")) return make(MapObjectKind::SugarBox);
  if (has(name, "popcorn_")) return make(MapObjectKind::Obstacle, 1, leadingInt(name, 8) % 10, kCategoryPopcorn);
  if (has(name, "sugar_bottle")) return make(MapObjectKind::Obstacle, 1, 1, kCategorySugarBottle);
  if (has(name, "bottle_")) return make(MapObjectKind::Obstacle, leadingInt(name, 7) % 10, 1, kCategoryBottle);
  if (has(name, "gift_box_")) return readGiftBox(name);
  if (has(name, "pp_bg")) return make(MapObjectKind::BubbleFloor);
  if (has(name, "only_")) return make(MapObjectKind::SpawnTable, leadingInt(name, 5));
  if (has(name, "nut_")) return make(MapObjectKind::Nut, leadingInt(name, 4));
  if (has(name, "milk_")) return make(MapObjectKind::Obstacle, 2, 1, kCategoryCarrot);
  if (has(name, "jelly_")) return make(MapObjectKind::Jelly, leadingInt(name, 6));
  if (has(name, "double_bg")) return make(MapObjectKind::DoubleTile);
  if (has(name, "car_")) return make(MapObjectKind::Obstacle, 1, 0, kCategoryCar);
  return make(MapObjectKind::Ignored);
}

}  // namespace board
