// The two file formats of the sample levels. Both are written as the editors of such data would write them: the
// record table with every value as a string (the game reads every leaf as text), the maps with rectangle objects
// snapped to the cell grid and a background layer marking which cells exist.
#include "LevelFiles.h"

#include <cstdio>

namespace levelgen {
namespace {

// Appends one key and its string at the depth of a level's dictionary. The value goes in
// unescaped, which works because the callers pass only digits, colons and commas.
void appendKey(std::string& out, const char* key, const std::string& value) {
  out += "\t\t<key>";
  out += key;
  out += "</key>\n\t\t<string>";
  out += value;
  out += "</string>\n";
}

std::string joined(const int* values, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    if (i > 0) text += ':';
    text += std::to_string(values[i]);
  }
  return text;
}

// Targets {11, 8} and {12, 8} give "11:8,12:8". A plan without targets, such as a versus level,
// gives an empty string.
std::string conditionText(const LevelPlan& plan) {
  std::string text;
  for (const auto& target : plan.targets) {
    if (!text.empty()) text += ',';
    text += std::to_string(target.first) + ':' + std::to_string(target.second);
  }
  return text;
}

}  // namespace

std::string recordTableText(const std::vector<LevelPlan>& plans) {
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      "<plist version=\"1.0\">\n<dict>\n";
  // Entries follow the order of the vector; nothing sorts them or merges equal numbers, so each
  // plan needs its own number.
  for (const LevelPlan& plan : plans) {
    out += "\t<key>" + std::to_string(plan.number) + "</key>\n\t<dict>\n";
    appendKey(out, "condition", conditionText(plan));
    appendKey(out, "conditionnumber", std::to_string(plan.conditionNumber));
    appendKey(out, "egg", std::to_string(plan.egg));
    appendKey(out, "grow", plan.grow ? "1" : "0");
    appendKey(out, "hard", plan.hard ? "1" : "0");
    appendKey(out, "mode", std::to_string(plan.mode));
    appendKey(out, "move", std::to_string(plan.move));
    // All ten weights are written, zeros included: a level of four colours gives
    // "20:20:20:20:0:0:0:0:0:0".
    appendKey(out, "show", joined(plan.show.data(), static_cast<int>(plan.show.size())));
    appendKey(out, "star", joined(plan.star.data(), static_cast<int>(plan.star.size())));
    appendKey(out, "sugar", std::to_string(plan.sugar));
    out += "\t</dict>\n";
  }
  out += "</dict>\n</plist>\n";
  return out;
}

// Uses the same helpers as the record table, so a value reads the same in both formats. The mode,
// the hard flag and the condition number are not carried.
std::vector<MapProperty> recordProperties(const LevelPlan& plan) {
  return {{"move", std::to_string(plan.move)},
          {"condition", conditionText(plan)},
          {"sugar", std::to_string(plan.sugar)},
          {"egg", std::to_string(plan.egg)},
          {"star", joined(plan.star.data(), static_cast<int>(plan.star.size()))},
          {"grow", plan.grow ? "1" : "0"},
          {"show", joined(plan.show.data(), static_cast<int>(plan.show.size()))}};
}

std::string mapText(const LevelPlan& plan, const std::vector<MapProperty>& properties) {
  const int width = plan.cols + 2;
  const int height = plan.rows + 2;
  // The reader counts rows from the bottom: cell row r is file row height - 1 - r, cell column c is file column
  // c + 1. The background marks every cell that is not void.
  std::vector<int> background(static_cast<size_t>(width * height), 0);
  // On a 7 x 7 board the map is 9 x 9, and cell (0, 0) lands at index 8 * 9 + 0 + 1 = 73. The
  // spare columns lie one on each side, but both spare rows lie at the top.
  for (int c = 0; c < plan.cols; ++c) {
    for (int r = 0; r < plan.rows; ++r) background[static_cast<size_t>((height - 1 - r) * width + c + 1)] = 1;
  }
  // Must run after the fill, which would set these cells back to 1. Only "-1" clears a cell; "-2"
  // and "-3" cells keep their background.
  for (const PlacedObject& object : plan.objects) {
    if (object.name == "-1") background[static_cast<size_t>((height - 1 - object.row) * width + object.col + 1)] = 0;
  }

  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<map version=\"1.2\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"" +
         std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" tilewidth=\"78\" tileheight=\"78\"" +
         " nextobjectid=\"" + std::to_string(plan.objects.size() + 1) + "\">\n";
  if (!properties.empty()) {
    out += " <properties>\n";
    for (const MapProperty& property : properties) {
      out += "  <property name=\"" + property.first + "\" value=\"" + property.second + "\"/>\n";
    }
    out += " </properties>\n";
  }
  out += " <layer id=\"1\" name=\"bg\" width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
         "\">\n  <data encoding=\"csv\">\n";
  for (int row = 0; row < height; ++row) {
    for (int col = 0; col < width; ++col) {
      out += std::to_string(background[static_cast<size_t>(row * width + col)]);
      // Each value but the very last is followed by a comma, also at the end of a row, so the rows
      // form one continuous list.
      if (row + 1 < height || col + 1 < width) out += ',';
    }
    out += '\n';
  }
  out += "  </data>\n </layer>\n <objectgroup id=\"2\" name=\"obj\">\n";
  // Ids run from 1 to the number of objects, which is why nextobjectid above is that number plus
  // one.
  int id = 1;
  for (const PlacedObject& object : plan.objects) {
    // The same cell mapping as the background, in pixels: on a map 9 tiles high, cell (0, 0) gets
    // x = 78 and y = 8 * 78 = 624. Change both together, or objects and background drift apart.
    const int x = (object.col + 1) * kCellSize;
    const int y = (height - 1 - object.row) * kCellSize;
    out += "  <object id=\"" + std::to_string(id++) + "\" name=\"" + object.name + "\" x=\"" + std::to_string(x) +
           "\" y=\"" + std::to_string(y) + "\" width=\"78\" height=\"78\"/>\n";
  }
  out += " </objectgroup>\n</map>\n";
  return out;
}

bool writeText(const std::string& path, const std::string& text) {
  // Binary mode keeps each line end a single byte on every platform. An existing file is emptied
  // at once.
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    std::fprintf(stderr, "generate_levels: cannot write %s\n", path.c_str());
    return false;
  }
  const bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  // The close comes first in the condition so that it also runs after a short write. Its result
  // counts because buffered bytes may fail to reach the disk only then.
  return std::fclose(file) == 0 && ok;
}

}  // namespace levelgen
