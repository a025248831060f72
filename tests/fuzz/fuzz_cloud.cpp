// Fuzzes the cloud copy's reader and merge: any bytes are refused, or give a copy within its bounds whose merge
// onto fixed local progress stays within bounds and changes nothing more when merged again (cloud_check.h).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cloud_check.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::silenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  bool accepted = false;
  const std::string problem = cloudcheck::fault(text, accepted);
  if (!problem.empty()) {
    std::fprintf(stderr, "cloud copy out of bounds: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
