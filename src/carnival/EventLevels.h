// Whether an event level can be played: its map files exist and every variant's record is usable. The event map
// asks before it charges a ticket or coins, so that a level that cannot be built costs nothing; the event level
// controller loads one variant of the same files. Main thread only.
#pragma once

#include <string>

#include "carnival/EventRecord.h"

namespace engine {
class TileMap;
}

namespace eventlevels {

// Map variants of each event level, 1 to 3; the controller draws one (rand() % 3 + 1) each time it is built.
constexpr int kVariants = 3;

// The map file of event level `level`, variant `variant`: "jiannianhua/map/map<level>_<variant>.tmx".
std::string mapFile(int level, int variant);

// True when event level `level` (1 to 8) can be built from each of its map variants: every file loads, makes a
// board of at most 9 x 11 cells and carries a record that eventrecord::read accepts. False (logged) otherwise.
bool buildable(int level);

// Reads the record of the event map `map` (named `file` in the log) into `out`; false (logged under `who`) when
// eventrecord::read refuses it.
bool readRecord(const engine::TileMap& map, const std::string& file, const char* who, eventrecord::Record& out);

}  // namespace eventlevels
