// Reading a field of the state line: whole "key=" at the start of a space-separated field, value to the next space.
#include "StateLine.h"

#include <climits>
#include <sstream>

#include "Numbers.h"

namespace host {

bool stateNumber(const std::string& line, const std::string& key, long long& out) {
  std::istringstream fields(line);
  std::string field;
  const std::string prefix = key + "=";
  while (fields >> field) {
    if (field.compare(0, prefix.size(), prefix) == 0) {
      return parseInteger(field.substr(prefix.size()), LLONG_MIN, LLONG_MAX, out);
    }
  }
  return false;
}

}  // namespace host
