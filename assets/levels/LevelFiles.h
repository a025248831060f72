// Writing the planned levels out: the record table "target.xml" (a property list) and one TMX map per level.
#pragma once

#include <string>
#include <vector>

#include "LevelPlan.h"

namespace levelgen {

// The property-list text of the record table, one dictionary entry per plan under its level number.
std::string recordTableText(const std::vector<LevelPlan>& plans);

// The TMX text of one level's map: (cols + 2) x (rows + 2) tiles of 78 px, the objects in the group "obj".
std::string mapText(const LevelPlan& plan);

// Writes text to path; false (with a message on standard error) when the file cannot be written.
bool writeText(const std::string& path, const std::string& text);

}  // namespace levelgen
