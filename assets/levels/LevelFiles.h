// Writing the planned levels out: the record table "target.xml" (a property list) and one TMX map per level.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "LevelPlan.h"

namespace levelgen {

// The property-list text of the record table, one dictionary entry per plan under its level number.
std::string recordTableText(const std::vector<LevelPlan>& plans);

// A map property: its name and its text.
using MapProperty = std::pair<std::string, std::string>;

// The TMX text of one level's map: (cols + 2) x (rows + 2) tiles of 78 px, the objects in the group "obj", and
// `properties` (none by default) as the map's properties.
std::string mapText(const LevelPlan& plan, const std::vector<MapProperty>& properties = {});

// The record of a plan as an event map carries it in its properties: "move", "condition", "sugar", "egg", "star",
// "grow" (1 or 0) and "show".
std::vector<MapProperty> recordProperties(const LevelPlan& plan);

// Writes text to path; false (with a message on standard error) when the file cannot be written.
bool writeText(const std::string& path, const std::string& text);

}  // namespace levelgen
