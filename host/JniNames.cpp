// JNI symbol mangling for ASCII names.
#include "JniNames.h"

namespace host {
namespace {

// Appends the mangled form of `name` to `out`; false when a character cannot be mangled here.
bool mangleInto(const std::string& name, std::string& out) {
  for (const char c : name) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
      out += c;
    } else if (c == '/') {
      out += '_';
    } else if (c == '_') {
      out += "_1";
    } else if (c == ';') {
      out += "_2";
    } else if (c == '[') {
      out += "_3";
    } else if (c == '$') {
      // The one other ASCII character of Java names (inner classes) is written as its UTF-16 code.
      out += "_00024";
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

std::string jniShortName(const std::string& className, const std::string& method) {
  if (className.empty() || method.empty()) return "";
  std::string symbol = "Java_";
  if (!mangleInto(className, symbol)) return "";
  symbol += '_';
  if (!mangleInto(method, symbol)) return "";
  return symbol;
}

}  // namespace host
