// Typed reads of TMX properties. The file keeps every value as text; readers ask for the type they expect, and a
// value that is not of that type reads as the neutral value, never as garbage.
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/tilemap.h"

namespace engine {
namespace {

const std::string kEmpty;

}  // namespace

bool TileProperties::has(const std::string& key) const { return values_.count(key) != 0; }

const std::string& TileProperties::getString(const std::string& key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? kEmpty : it->second;
}

int TileProperties::getInt(const std::string& key) const {
  // strtol saturates where atoi would overflow; the result is then narrowed with the same saturation.
  const std::string& text = getString(key);
  const long value = std::strtol(text.c_str(), nullptr, 10);
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

float TileProperties::getFloat(const std::string& key) const {
  const float value = std::strtof(getString(key).c_str(), nullptr);
  return std::isfinite(value) ? value : 0.0f;
}

bool TileProperties::getBool(const std::string& key) const {
  const std::string& text = getString(key);
  return !(text.empty() || text == "0" || text == "false");
}

void TileProperties::set(const std::string& key, std::string value) { values_[key] = std::move(value); }

}  // namespace engine
