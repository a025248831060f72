// Which event levels can be built; see EventLevels.h. Each variant is read as the controller would read it: the
// map, its size, its record.
#include "carnival/EventLevels.h"

#include <memory>

#include "board/GameKernel.h"
#include "carnival/Carnival.h"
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
    const std::unique_ptr<engine::TileMap> map = GameKernel::readBoardMap(file, "eventlevels");
    eventrecord::Record record;
    if (!map || !readRecord(*map, file, "eventlevels", record)) return false;
  }
  return true;
}

bool readRecord(const engine::TileMap& map, const std::string& file, const char* who, eventrecord::Record& out) {
  const eventrecord::Refusal refusal = eventrecord::read(map.properties(), out);
  if (refusal == eventrecord::Refusal::None) return true;
  engine::log("%s: map \"%s\": %s", who, file.c_str(), eventrecord::describe(refusal));
  return false;
}

}  // namespace eventlevels
