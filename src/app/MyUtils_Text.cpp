// The text parsers of MyUtils: splitting and reading the numbers of level-record texts.
#include "app/MyUtils.h"

#include "app/TextNumbers.h"
#include "engine/log.h"

namespace {

// Turns level-record texts into pieces and integers. split does the cutting for every parser here;
// getShow and getStar share fillNumbers, which checks the capacity before each write, so a
// capacity of 0 writes nothing, and logs once when values are left over. Slots past the returned
// count keep what the caller had in them.
int fillNumbers(const std::string& text, int* numbers, int capacity) {
  const std::vector<std::string> pieces = MyUtils::split(text, ":");
  int written = 0;
  for (const std::string& piece : pieces) {
    if (written >= capacity) {
      engine::log("number list \"%s\": %zu values, %d kept", text.c_str(), pieces.size(), capacity);
      break;
    }
    numbers[written++] = textnum::leadingInt(piece);
  }
  return written;
}

}  // namespace

std::vector<std::string> MyUtils::split(const std::string& text, const std::string& separator) {
  std::vector<std::string> pieces;
  if (text.empty() || separator.empty()) return pieces;
  size_t position = 0;
  while (true) {
    const size_t found = text.find(separator, position);
    if (found == std::string::npos) {
      pieces.push_back(text.substr(position));
      return pieces;
    }
    pieces.push_back(text.substr(position, found - position));
    position = found + separator.size();
    // Ends here when the text closes with a separator: "10:3," gives only "10:3", while ",," gives
    // two empty pieces.
    if (position >= text.size()) return pieces;
  }
}

int MyUtils::getTargetNum(const std::string& text) { return static_cast<int>(split(text, ",").size()); }

// Cuts at the first colon only, so "10:3" is read as 10 and 3. Both outputs are set on either
// path, which lets getTarget ignore the result.
bool MyUtils::targetPiece(const std::string& piece, int& code, int& count) {
  const size_t colon = piece.find(':');
  if (colon == std::string::npos) {
    engine::log("target piece \"%s\" has no colon", piece.c_str());
    code = textnum::leadingInt(piece);
    count = 0;
    return false;
  }
  code = textnum::leadingInt(piece.substr(0, colon));
  count = textnum::leadingInt(piece.substr(colon + 1));
  return true;
}

int MyUtils::getShow(const std::string& text, int* numbers, int capacity) {
  return fillNumbers(text, numbers, capacity);
}

int MyUtils::getStar(const std::string& text, int* numbers, int capacity) {
  return fillNumbers(text, numbers, capacity);
}
