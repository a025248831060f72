// Fuzzes the property-list reader: any bytes either parse or are refused, and a parsed tree reads safely.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/plist.h"
#include "engine/value.h"
#include "fuzz_support.h"

namespace {

// Reads every leaf in every form, as the game's readers do with untrusted tables.
void walk(const engine::Value& value, int depth) {
  if (depth > 200) return;
  (void)value.asString();
  (void)value.asInt();
  (void)value.asDouble();
  (void)value.asBool();
  if (value.isArray()) {
    for (std::size_t i = 0; i < value.size(); ++i) walk(value.at(i), depth + 1);
  } else if (value.isDictionary()) {
    for (const auto& item : value.asDictionary()) walk(item.second, depth + 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::silenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::Value value;
  if (engine::parsePlist(text, value, "fuzz")) walk(value, 0);
  return 0;
}
