// The readers of XML property lists (the game's level and reward tables, sprite-sheet descriptions): <dict>,
// <array>, <string>, <integer>, <real>, <true/>, <false/>, and <date>/<data> kept as text. readPlist builds a
// Value tree; walkPlist hands each value to a visitor during its one walk, for a big table read once (the level
// table) that would otherwise pay a string and a map node for every value. Both accept and refuse the same files
// with the same log lines.
#pragma once

#include <string>
#include <string_view>

#include "engine/value.h"

namespace engine {

// Parses property-list text into `out` (the root element; usually a dictionary). On malformed input: false, a log
// line naming `source` and the fault, and `out` left null.
bool parsePlist(const std::string& text, Value& out, const std::string& source = "plist");

// Reads the asset `name` through FileUtils and parses it; false + a log line when missing or malformed.
bool readPlist(const std::string& name, Value& out);

// One value of a parsed property list (internal to the engine).
struct PlistEntry;
namespace plist_internal {
struct Views;
}

// A light view of one leaf value handed to a PlistVisitor, valid for the call. A default view is null (no value).
class PlistView {
 public:
  PlistView() = default;
  // True when the view shows a value at all.
  bool isNull() const { return entry_ == nullptr; }
  // The text of a leaf, as Value::asString reads the value readPlist makes of it ("" for null and containers).
  std::string asString() const;
  // True for a leaf kept as its text (<string>, <date>, <data>).
  bool isText() const;
  // The text of such a leaf as the document holds it, valid as the view ("" for other kinds); the same text as
  // asString without a copy.
  std::string_view text() const;

 private:
  friend struct plist_internal::Views;
  explicit PlistView(const PlistEntry* entry) : entry_(entry) {}
  const PlistEntry* entry_ = nullptr;
};

// Receives the values of a property list in document order while walkPlist checks them. Keys and views are
// valid for the call only.
class PlistVisitor {
 public:
  virtual ~PlistVisitor() = default;
  // A dictionary (`dictionary` true) or an array opens; its members come until the matching leave(). `key` is its
  // key in the enclosing dictionary, "" elsewhere.
  virtual void enter(std::string_view key, bool dictionary) = 0;
  // The container opened last closes.
  virtual void leave() = 0;
  // A leaf value (never a container) under `key`, as enter() gives keys.
  virtual void leaf(std::string_view key, const PlistView& value) = 0;
};

// Reads the asset `name` through FileUtils and walks it once, handing each value to `visitor` as it is checked,
// with no value tree and no index. False + the same log lines as readPlist when missing or malformed; the values
// handed over before the fault then come from a refused file, so keep nothing of them.
bool walkPlist(const std::string& name, PlistVisitor& visitor);

}  // namespace engine
