// A sample layout copied into a folder searched before the sample assets (a test's save folder) with one node
// renamed, so that a popup meets its layout without that node.
#pragma once

#include <filesystem>
#include <string>

#include "engine/files.h"

namespace popuptest {

// Writes `folder` + `file` (a layout such as "csb/set_layer.csb", read through the search paths) with every
// "`node`" renamed; false when the layout cannot be read, names no such node or cannot be written.
inline bool copyLayoutWithout(const std::string& folder, const std::string& file, const std::string& node) {
  std::string text;
  if (!engine::FileUtils::instance().readFile(file, text)) return false;
  const std::string quoted = "\"" + node + "\"";
  const std::string renamed = "\"" + node + "_gone\"";
  bool found = false;
  for (std::size_t at = text.find(quoted); at != std::string::npos; at = text.find(quoted, at + renamed.size())) {
    text.replace(at, quoted.size(), renamed);
    found = true;
  }
  const std::filesystem::path target = std::filesystem::path(folder) / file;
  std::error_code error;
  std::filesystem::create_directories(target.parent_path(), error);
  return found && engine::FileUtils::writeFileAtomic(target.string(), text);
}

}  // namespace popuptest
