// Reading a field of the state line: whole "key=" at the start of a space-separated field, value to the next space.
#include "StateLine.h"

#include <climits>
#include <sstream>

#include "Numbers.h"

namespace host {

bool stateField(const std::string& line, const std::string& key, std::string& out) {
  std::istringstream fields(line);
  std::string field;
  const std::string prefix = key + "=";
  while (fields >> field) {
    if (field.compare(0, prefix.size(), prefix) == 0) {
      out = field.substr(prefix.size());
      return true;
    }
  }
  return false;
}

bool stateNumber(const std::string& line, const std::string& key, long long& out) {
  std::string value;
  return stateField(line, key, value) && parseInteger(value, LLONG_MIN, LLONG_MAX, out);
}

}  // namespace host
