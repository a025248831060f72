// Loading a map by its asset name: the file comes through FileUtils' search path, the text goes to the parser.
#include <string>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/tilemap.h"

namespace engine {

std::unique_ptr<TileMap> TileMap::load(const std::string& name) {
  std::string text;
  if (!FileUtils::instance().readFile(name, text)) {
    log("tilemap: cannot read '%s'", name.c_str());
    return nullptr;
  }
  return parse(text, name);
}

}  // namespace engine
