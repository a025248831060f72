// Which event levels can be built; see EventLevels.h. Each variant is read as the controller would read it: the
// map, its size, its record.
#include "carnival/EventLevels.h"

#include <memory>

#include "board/BoardGrid.h"
#include "carnival/Carnival.h"
#include "carnival/EventRecord.h"
#include "engine/log.h"
#include "engine/tilemap.h"

namespace eventlevels {

std::string mapFile(int level, int variant) {
  return "jiannianhua/map/map" + std::to_string(level) + "_" + std::to_string(variant) + ".tmx";
}

bool buildable(int level) {
  if (level < 1 || level > Carnival::kLevels) {
    engine::log("eventlevels: event level %d is outside 1..%d", level, Carnival::kLevels);
    return false;
  }
  for (int variant = 1; variant <= kVariants; ++variant) {
    const std::string file = mapFile(level, variant);
    const std::unique_ptr<engine::TileMap> map = engine::TileMap::load(file);
    if (!map) {
      engine::log("eventlevels: event level %d: map \"%s\" missing or unreadable", level, file.c_str());
      return false;
    }
    if (!board::mapFits(map->widthInTiles(), map->heightInTiles())) {
      engine::log("eventlevels: event level %d: map \"%s\" is %d x %d tiles; a board map is 3 x 3 to 11 x 13", level,
                  file.c_str(), map->widthInTiles(), map->heightInTiles());
      return false;
    }
    eventrecord::Record record;
    const eventrecord::Refusal refusal = eventrecord::read(map->properties(), record);
    if (refusal != eventrecord::Refusal::None) {
      engine::log("eventlevels: event level %d: map \"%s\": %s", level, file.c_str(), eventrecord::describe(refusal));
      return false;
    }
  }
  return true;
}

}  // namespace eventlevels
