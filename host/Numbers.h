// Strict number reading for the host's options and scripts: the whole token must be the number, so "12abc",
// "" and "1e999" are refused instead of being read as something else.
#pragma once

#include <string>

namespace host {

// Reads a decimal integer in [min, max]; false when the token is not exactly one, or out of range.
bool parseInteger(const std::string& token, long long min, long long max, long long& out);

// Reads a finite real number ("2", "0.25", "-3.5e1"); false for anything else (NaN, inf, trailing text).
bool parseReal(const std::string& token, double& out);

}  // namespace host
