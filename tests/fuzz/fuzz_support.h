// Shared by the fuzz targets: the engine's log is silenced (a reader logs every fault it meets, and millions of
// lines would drown the fuzzer's own report).
#pragma once

#include <string>

#include "engine/log.h"

namespace fuzz {

// Installs a sink that drops every line; call once from LLVMFuzzerInitialize.
inline void silenceLog() {
  engine::setLogSink([](const std::string&, const std::string&) {});
}

}  // namespace fuzz
