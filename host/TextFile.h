// Reading a whole file the host was pointed at (a script, the text a Java answer carries).
#pragma once

#include <string>

namespace host {

// The bytes of the file at `path` in `out`; false (out untouched) when it cannot be read or is a folder.
bool readTextFile(const std::string& path, std::string& out);

}  // namespace host
