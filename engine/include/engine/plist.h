// The readers of XML property lists (the game's level and reward tables, sprite-sheet descriptions): <dict>,
// <array>, <string>, <integer>, <real>, <true/>, <false/>, and <date>/<data> kept as text. readPlist builds a
// Value tree; PlistDocument keeps the parsed document and lends light views of it; walkPlist hands each value to
// a visitor during its one walk, for a big table read once (the level table) that would otherwise pay a string
// and a map node, or an index entry, for every value. All accept and refuse the same files with the same log
// lines.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/value.h"


namespace engine {

// Parses property-list text into `out` (the root element; usually a dictionary). On malformed input: false, a log
// line naming `source` and the fault, and `out` left null.
bool parsePlist(const std::string& text, Value& out, const std::string& source = "plist");

// Reads the asset `name` through FileUtils and parses it; false + a log line when missing or malformed.
bool readPlist(const std::string& name, Value& out);

// One value of a PlistDocument's index (internal to the engine).
struct PlistEntry;
namespace plist_internal {
struct Views;
}

// A light view of one value of a PlistDocument: valid while the document lives and is not read again. A default
// view is null (no value).
class PlistView {
 public:
  PlistView() = default;
  // True when the view shows a value at all.
  bool isNull() const { return entry_ == nullptr; }
  // True for a dictionary.
  bool isDictionary() const;
  // Calls `visit(key, value)` for each member of a dictionary in the file's order (nothing for other kinds). A
  // key that comes again comes again: the last visit is the value readPlist keeps. `key` is valid as the view.
  void forEachMember(const std::function<void(std::string_view key, PlistView value)>& visit) const;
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

// A property list read once and kept as its parsed document: the file is read into one buffer that is parsed in
// place, and every element is checked as readPlist checks it and listed in a flat index, without building values.
class PlistDocument {
 public:
  PlistDocument();
  ~PlistDocument();
  PlistDocument(const PlistDocument&) = delete;
  PlistDocument& operator=(const PlistDocument&) = delete;

  // Reads the asset `name` through FileUtils; false + the same log lines as readPlist when missing or malformed,
  // and the document is then empty.
  bool read(const std::string& name);
  // The root value (usually a dictionary); a null view while empty.
  PlistView root() const;

 private:
  struct Parsed;
  std::unique_ptr<Parsed> parsed_;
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
