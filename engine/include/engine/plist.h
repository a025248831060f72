// The reader of XML property lists (the game's level and reward tables, sprite-sheet descriptions) into a Value
// tree: <dict>, <array>, <string>, <integer>, <real>, <true/>, <false/>, and <date>/<data> kept as text.
#pragma once

#include <string>

#include "engine/value.h"

namespace engine {

// Parses property-list text into `out` (the root element; usually a dictionary). On malformed input: false, a log
// line naming `source` and the fault, and `out` left null.
bool parsePlist(const std::string& text, Value& out, const std::string& source = "plist");

// Reads the asset `name` through FileUtils and parses it; false + a log line when missing or malformed.
bool readPlist(const std::string& name, Value& out);

}  // namespace engine
