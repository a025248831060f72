// Whole-file reads; see TextFile.h.
#include "TextFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace host {

bool readTextFile(const std::string& path, std::string& out) {
  std::error_code ec;
  // A folder opens like a file and reads as nothing.
  if (std::filesystem::is_directory(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return false;
  out = text.str();
  return true;
}

}  // namespace host
