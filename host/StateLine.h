// The game's state line as the host reads it: space-separated "key=value" fields
// ("moves=12 score=340 combo=0 input=on turn=player hash=..."). The host prints the line as it comes; autoplay
// reads two of its fields to know when the level has no moves left and when a tutorial waits for a tap.
#pragma once

#include <string>

namespace host {

// The value of field `key` of `line` (up to the next space); false when the field is missing.
bool stateField(const std::string& line, const std::string& key, std::string& out);
// The integer value of field `key` of `line`; false when the field is missing or its value is not an integer.
bool stateNumber(const std::string& line, const std::string& key, long long& out);

}  // namespace host
