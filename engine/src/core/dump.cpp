// The scene dump: a depth-first walk in draw order, one line a node. Numbers are written short (at most two
// decimals) so that dumps read well and compare stably in tests.
#include "engine/dump.h"

#include <cmath>
#include <cstdio>

#include "engine/action.h"
#include "engine/director.h"
#include "engine/node.h"

namespace engine {
namespace {

// Turns a node tree into indented text. dumpScene starts at the root with an empty string; for
// each node dumpNode gathers key=value pairs in a DumpLine, lets the node add its own through
// describe, appends the finished line to the shared output and then recurses one level deeper. The
// add overloads all end in addRaw: text is quoted on the way, and fractions go through
// formatNumber.
void dumpNode(const Node& node, int depth, std::string& out) {
  DumpLine line;
  // Where the node's position lands on the screen.
  const Node* parent = node.getParent();
  // A position is given in the parent's space, so the parent converts it; a node with no parent is
  // already in world space.
  const Vec2 world = parent != nullptr ? parent->convertToWorldSpace(node.getPosition()) : node.getPosition();
  line.add("name", node.getName());
  line.add("tag", node.getTag());
  line.add("z", node.getLocalZOrder());
  line.addRaw("pos", formatPair(node.getPosition().x, node.getPosition().y));
  line.addRaw("world", formatPair(world.x, world.y));
  line.addRaw("size", formatPair(node.getContentSize().width, node.getContentSize().height));
  line.add("visible", node.isVisible());
  line.add("opacity", static_cast<int>(node.getOpacity()));
  node.describe(line);
  const std::vector<const Action*> actions = Director::instance().actionManager().actionsOf(&node);
  // Two running actions named A and B give actions=2[A,B]; an idle node gets no actions key at
  // all.
  if (!actions.empty()) {
    std::string names = std::to_string(actions.size()) + "[";
    for (size_t i = 0; i < actions.size(); ++i) {
      if (i != 0) names += ",";
      names += actions[i]->name();
    }
    line.addRaw("actions", names + "]");
  }
  out.append(static_cast<size_t>(depth) * 2, ' ');
  out += node.typeName();
  out += line.text();
  out += '\n';
  for (const Node* child : node.getChildrenInDrawOrder()) dumpNode(*child, depth + 1, out);
}

}  // namespace

std::string formatNumber(double value) {
  const double rounded = std::round(value * 100.0) / 100.0;
  char buffer[64];
  // -0.001 rounds to negative zero, which equals 0.0 and is replaced by plain zero; otherwise the
  // dump would show "-0".
  std::snprintf(buffer, sizeof buffer, "%.2f", rounded == 0.0 ? 0.0 : rounded);
  std::string text = buffer;
  while (!text.empty() && text.back() == '0') text.pop_back();
  // 2.5 arrives as "2.5" and stays so; 100 arrives as "100." and loses its point here. Stripping
  // zeros stopped at that point, so the zeros of 100 itself survive.
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

std::string formatPair(float a, float b) {
  return "(" + formatNumber(static_cast<double>(a)) + "," + formatNumber(static_cast<double>(b)) + ")";
}

void DumpLine::addRaw(const std::string& key, const std::string& text) {
  text_ += ' ';
  text_ += key;
  text_ += '=';
  text_ += text;
}

void DumpLine::add(const std::string& key, const std::string& value) {
  // A label's text may hold line breaks and quotes; the dump stays one line a node.
  std::string quoted = "\"";
  for (char c : value) {
    if (c == '\n') {
      quoted += "\\n";
    } else if (c == '"' || c == '\\') {
      // The backslash is escaped too, so a backslash followed by n in the text stays distinct from
      // a real line break.
      quoted += '\\';
      quoted += c;
    } else {
      quoted += c;
    }
  }
  addRaw(key, quoted + "\"");
}
// Without this overload a string literal would pick the bool one, since pointer to bool is a
// built-in conversion and std::string is not. Null is written as empty text.
void DumpLine::add(const std::string& key, const char* value) { add(key, std::string(value ? value : "")); }
void DumpLine::add(const std::string& key, int value) { addRaw(key, std::to_string(value)); }
void DumpLine::add(const std::string& key, unsigned value) { addRaw(key, std::to_string(value)); }
void DumpLine::add(const std::string& key, unsigned long value) { addRaw(key, std::to_string(value)); }
void DumpLine::add(const std::string& key, double value) { addRaw(key, formatNumber(value)); }
void DumpLine::add(const std::string& key, float value) { add(key, static_cast<double>(value)); }
void DumpLine::add(const std::string& key, bool value) { addRaw(key, value ? "1" : "0"); }

std::string dumpScene(const Node* root) {
  std::string out;
  if (root != nullptr) dumpNode(*root, 0, out);
  return out;
}

}  // namespace engine
