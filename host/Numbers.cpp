// Strict number reading: strtoll/strtod with a check that they consumed the whole token.
#include "Numbers.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace host {

bool parseInteger(const std::string& token, long long min, long long max, long long& out) {
  // strtoll skips leading blanks by itself, so " 5" would pass the end check below if it were not
  // refused here.
  if (token.empty() || token.find_first_of(" \t\n") != std::string::npos) return false;
  // strtoll sets errno on overflow but does not reset it on success, so an old value would look
  // like a failure.
  errno = 0;
  char* end = nullptr;
  const long long value = std::strtoll(token.c_str(), &end, 10);
  if (errno != 0 || end != token.c_str() + token.size()) return false;
  if (value < min || value > max) return false;
  out = value;
  return true;
}

bool parseReal(const std::string& token, double& out) {
  if (token.empty() || token.find_first_of(" \t\n") != std::string::npos) return false;
  errno = 0;
  char* end = nullptr;
  const double value = std::strtod(token.c_str(), &end);
  // strtod reads "inf" and "nan" without setting errno, so isfinite has to refuse them.
  if (errno != 0 || end != token.c_str() + token.size() || !std::isfinite(value)) return false;
  out = value;
  return true;
}

}  // namespace host
