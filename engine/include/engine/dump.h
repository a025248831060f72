// The scene dump: one text line a node, indented two spaces a level, children in draw order. A line reads
//   Type name="n" tag=1 z=0 pos=(x,y) world=(x,y) size=(w,h) visible=1 opacity=255 <own fields> actions=2[A,B]
// Types add their own fields (picture, text, ...) through Node::describe and a DumpLine.
#pragma once

#include <string>

namespace engine {

class Node;

// Builds one dump line as `key=value` fields separated by spaces.
class DumpLine {
 public:
  void add(const std::string& key, const std::string& value);  // quoted; line breaks as \n, quotes as \"
  void add(const std::string& key, const char* value);         // quoted
  void add(const std::string& key, int value);
  void add(const std::string& key, unsigned value);
  void add(const std::string& key, unsigned long value);
  void add(const std::string& key, double value);  // shortest form, up to 2 decimals
  void add(const std::string& key, float value);
  void add(const std::string& key, bool value);    // 1 or 0
  // A field written as given (for pairs like "(1,2)").
  void addRaw(const std::string& key, const std::string& text);
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// A number in the dump's form: shortest, at most 2 decimals ("3", "0.5", "-12.25").
std::string formatNumber(double value);
// A point or size as "(x,y)" with numbers in that form.
std::string formatPair(float a, float b);
// The dump of a subtree (root at depth 0); "" for null.
std::string dumpScene(const Node* root);

}  // namespace engine
