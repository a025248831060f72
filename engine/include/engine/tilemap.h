// Tile maps: the TMX files that lay out a level. The reader keeps what a board needs of a map (its size in tiles,
// the tile size, the map's properties and its object groups with their objects in file order) and ignores the tile
// layers' data, since the board draws its own background. Object positions are given with the origin at the
// bottom-left of the map, as the board's cells count rows upwards.
//
// A TileMap is plain data owned by whoever loaded it; a scene that wants the map as a node of its tree makes a node
// of the map's pixel size itself.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The <properties> of a map, a group or an object: text as written in the file, read back typed.
class TileProperties {
 public:
  // True when the key is present (even with empty text).
  bool has(const std::string& key) const;
  // The text under key; "" when missing.
  const std::string& getString(const std::string& key) const;
  // The leading decimal integer of the text (optional sign, saturated to int); 0 when missing or not a number.
  int getInt(const std::string& key) const;
  // The leading decimal number of the text; 0 when missing or not a number.
  float getFloat(const std::string& key) const;
  // False when missing, empty, "0" or "false"; true for any other text.
  bool getBool(const std::string& key) const;
  // Stores text under key (a later value for the same key replaces the earlier one, as in the file).
  void set(const std::string& key, std::string value);
  // Every key with its text, in key order.
  const std::map<std::string, std::string>& all() const { return values_; }

 private:
  std::map<std::string, std::string> values_;
};

// One object of an object group. Position and size in pixels; y from the bottom of the map to the object's
// bottom edge (map height in pixels - the file's y - height).
struct TileObject {
  int id = 0;
  std::string name;
  std::string type;
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  TileProperties properties;
};

// A named object group with its objects in file order.
struct TileObjectGroup {
  std::string name;
  TileProperties properties;
  std::vector<TileObject> objects;
};

// A parsed TMX map.
class TileMap {
 public:
  // Reads the map file name through FileUtils. Null when the file is missing or malformed (with a log line).
  static std::unique_ptr<TileMap> load(const std::string& name);
  // Parses TMX text; source names the text in log lines. Null when malformed (with a log line).
  static std::unique_ptr<TileMap> parse(const std::string& text, const std::string& source = "<text>");

  // Map width in tiles (at least 1).
  int widthInTiles() const { return width_; }
  // Map height in tiles (at least 1).
  int heightInTiles() const { return height_; }
  // Tile width in pixels (at least 1).
  int tileWidth() const { return tileWidth_; }
  // Tile height in pixels (at least 1).
  int tileHeight() const { return tileHeight_; }
  // Map width in pixels.
  int pixelWidth() const { return width_ * tileWidth_; }
  // Map height in pixels.
  int pixelHeight() const { return height_ * tileHeight_; }

  // The map's own properties.
  const TileProperties& properties() const { return properties_; }
  // The first object group of that name; null when the map has none.
  const TileObjectGroup* objectGroup(const std::string& name) const;
  // Every object group in file order.
  const std::vector<TileObjectGroup>& objectGroups() const { return groups_; }

 private:
  TileMap() = default;

  int width_ = 0;
  int height_ = 0;
  int tileWidth_ = 0;
  int tileHeight_ = 0;
  TileProperties properties_;
  std::vector<TileObjectGroup> groups_;
};

}  // namespace engine
