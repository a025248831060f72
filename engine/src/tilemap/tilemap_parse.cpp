// The TMX reader: walks the <map> element with pugixml and keeps the map size, tile size, properties and object
// groups. Everything in the file is outside input, so every number is checked before it is kept: a map whose size
// is missing or not positive, or an object whose position or size is not a plain finite number, is refused whole
// rather than handed to a board that would turn it into cell indices.
#include <pugixml.hpp>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/log.h"
#include "engine/tilemap.h"

namespace engine {
namespace {

// Positions further out than this cannot be on any map we draw; refusing them keeps later float-to-int
// conversions defined.
constexpr double kMaxCoordinate = 1.0e7;
// Beyond this a map is not a level layout but a corrupt header; it also keeps width x tile size inside int.
constexpr long kMaxTiles = 4096;
constexpr long kMaxTileSize = 4096;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A whole attribute text as a finite number (surrounding blanks allowed).
bool parseNumber(const char* text, double& out) {
  while (isBlank(*text)) ++text;
  if (*text == '\0') return false;
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(text, &end);
  if (end == text || errno == ERANGE || !std::isfinite(value)) return false;
  while (isBlank(*end)) ++end;
  if (*end != '\0') return false;
  out = value;
  return true;
}

// A required positive integer attribute of the <map> element.
bool readPositive(const pugi::xml_node& map, const char* name, long limit, int& out, const std::string& source) {
  const pugi::xml_attribute attr = map.attribute(name);
  double value = 0;
  if (!attr || !parseNumber(attr.value(), value) || value < 1 || value > static_cast<double>(limit) ||
      value != std::floor(value)) {
    log("tilemap: %s: map attribute '%s' is missing or not a whole number in 1..%ld ('%s')", source.c_str(), name,
        limit, attr.value());
    return false;
  }
  out = static_cast<int>(value);
  return true;
}

// An optional coordinate attribute of an object: absent reads 0, present must be a sane finite number.
bool readCoordinate(const pugi::xml_node& object, const char* name, float& out, const std::string& source) {
  const pugi::xml_attribute attr = object.attribute(name);
  if (!attr) {
    out = 0;
    return true;
  }
  double value = 0;
  if (!parseNumber(attr.value(), value) || std::fabs(value) > kMaxCoordinate) {
    log("tilemap: %s: object %s has a bad %s '%s'", source.c_str(), object.attribute("id").value(), name,
        attr.value());
    return false;
  }
  out = static_cast<float>(value);
  return true;
}

// Reads the <properties> child of node; a property without a value attribute keeps its element text (Tiled writes
// multi-line strings that way).
void readProperties(const pugi::xml_node& node, TileProperties& out) {
  for (const pugi::xml_node& property : node.child("properties").children("property")) {
    const pugi::xml_attribute value = property.attribute("value");
    out.set(property.attribute("name").value(), value ? value.value() : property.text().get());
  }
}

bool readObject(const pugi::xml_node& node, int mapPixelHeight, TileObject& out, const std::string& source) {
  out.id = node.attribute("id").as_int(0);
  out.name = node.attribute("name").value();
  // Newer editors write the object's type as "class".
  const pugi::xml_attribute type = node.attribute("type");
  out.type = type ? type.value() : node.attribute("class").value();
  float fileY = 0;
  if (!readCoordinate(node, "x", out.x, source) || !readCoordinate(node, "y", fileY, source) ||
      !readCoordinate(node, "width", out.width, source) || !readCoordinate(node, "height", out.height, source)) {
    return false;
  }
  out.y = static_cast<float>(mapPixelHeight) - fileY - out.height;
  readProperties(node, out.properties);
  return true;
}

}  // namespace

std::unique_ptr<TileMap> TileMap::parse(const std::string& text, const std::string& source) {
  pugi::xml_document doc;
  const pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size());
  if (!result) {
    log("tilemap: %s: not XML (%s at offset %ld)", source.c_str(), result.description(),
        static_cast<long>(result.offset));
    return nullptr;
  }
  const pugi::xml_node root = doc.child("map");
  if (!root) {
    log("tilemap: %s: no <map> element", source.c_str());
    return nullptr;
  }
  std::unique_ptr<TileMap> map(new TileMap());
  if (!readPositive(root, "width", kMaxTiles, map->width_, source) ||
      !readPositive(root, "height", kMaxTiles, map->height_, source) ||
      !readPositive(root, "tilewidth", kMaxTileSize, map->tileWidth_, source) ||
      !readPositive(root, "tileheight", kMaxTileSize, map->tileHeight_, source)) {
    return nullptr;
  }
  readProperties(root, map->properties_);
  const int pixelHeight = map->pixelHeight();
  for (const pugi::xml_node& groupNode : root.children("objectgroup")) {
    TileObjectGroup group;
    group.name = groupNode.attribute("name").value();
    readProperties(groupNode, group.properties);
    for (const pugi::xml_node& objectNode : groupNode.children("object")) {
      TileObject object;
      if (!readObject(objectNode, pixelHeight, object, source)) return nullptr;
      group.objects.push_back(std::move(object));
    }
    map->groups_.push_back(std::move(group));
  }
  return map;
}

const TileObjectGroup* TileMap::objectGroup(const std::string& name) const {
  for (const TileObjectGroup& group : groups_) {
    if (group.name == name) return &group;
  }
  return nullptr;
}

}  // namespace engine
