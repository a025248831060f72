// Fuzzes the TMX reader: any bytes either parse or are refused, and a parsed map answers every query.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/tilemap.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::silenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::unique_ptr<engine::TileMap> map = engine::TileMap::parse(text, "fuzz");
  if (map == nullptr) return 0;
  // Sums in double: the values are the file's and may be anything a float holds.
  volatile double sink = static_cast<double>(map->pixelWidth()) + map->pixelHeight();
  const auto readAll = [&sink](const engine::TileProperties& properties) {
    for (const auto& item : properties.all()) {
      sink = sink + properties.getInt(item.first) + (properties.getBool(item.first) ? 1 : 0);
      sink = sink + static_cast<double>(properties.getFloat(item.first));
    }
  };
  readAll(map->properties());
  for (const engine::TileObjectGroup& group : map->objectGroups()) {
    readAll(group.properties);
    if (map->objectGroup(group.name) == nullptr) __builtin_trap();
    for (const engine::TileObject& object : group.objects) {
      readAll(object.properties);
      sink = sink + static_cast<double>(object.x) + static_cast<double>(object.y) +
             static_cast<double>(object.width) + static_cast<double>(object.height);
    }
  }
  return 0;
}
