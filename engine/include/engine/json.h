// A small JSON reader and writer over nlohmann-json that never throws and never crashes on bad input.
//
// Reading: JsonValue::parse turns text into a document; a JsonValue is a cheap, copyable view of one node that
// keeps the whole document alive. Lookups that miss give a null view. The get* functions check presence and type
// and report a wrong or missing member with a log line that names the document and the member, then return false,
// so a caller writes: `if (!doc.getString("starlist", list)) list.clear();`.
//
// Writing: JsonWriter builds compact text (no blanks, no line end) of objects, arrays, strings, ints, bools and
// reals, members in the order they were added, for the files and messages the game writes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {

class JsonValue {
 public:
  // A null view (no document).
  JsonValue() = default;

  // Parses `text` into `out`; on a syntax error: false, a log line naming `source`, and `out` null.
  static bool parse(const std::string& text, JsonValue& out, const std::string& source = "json");
  // Reads the asset `name` through FileUtils and parses it; false + a log line when missing or malformed.
  static bool readFile(const std::string& name, JsonValue& out);

  // Kind tests; a null view is null and nothing else.
  bool isNull() const;
  bool isObject() const;
  bool isArray() const;
  bool isString() const;
  // True for whole numbers that fit in an int (3 and 3.0 both do; 3.5 does not).
  bool isInt() const;
  // True for any number.
  bool isNumber() const;
  bool isBool() const;

  // True when this is an object with the member `key`.
  bool has(const std::string& key) const;
  // The member `key`; a null view when missing or when this is not an object.
  JsonValue member(const std::string& key) const;
  // The number of elements of an array or members of an object; 0 otherwise.
  std::size_t size() const;
  // The element `index` of an array; a null view when out of range or not an array.
  JsonValue at(std::size_t index) const;
  // The member names of an object, sorted (empty for other kinds).
  std::vector<std::string> keys() const;

  // The value of this node when it has the kind; false + a log line naming `what` otherwise (out unchanged).
  bool toInt(int& out, const char* what = "value") const;
  bool toInt64(std::int64_t& out, const char* what = "value") const;
  bool toDouble(double& out, const char* what = "value") const;
  bool toBool(bool& out, const char* what = "value") const;
  bool toString(std::string& out, const char* what = "value") const;
  // Every element as an int; false + a log line when this is not an array or an element is not an int.
  bool toIntArray(std::vector<int>& out, const char* what = "value") const;

  // The member `key` when present and of the kind (out unchanged otherwise); false + a log line when missing, not
  // an object or of the wrong kind.
  bool getInt(const std::string& key, int& out) const;
  bool getInt64(const std::string& key, std::int64_t& out) const;
  bool getDouble(const std::string& key, double& out) const;
  bool getBool(const std::string& key, bool& out) const;
  bool getString(const std::string& key, std::string& out) const;
  bool getIntArray(const std::string& key, std::vector<int>& out) const;

  // The compact text of this node ("null" for a null view).
  std::string dump() const;

 private:
  struct Document;
  JsonValue(std::shared_ptr<const Document> document, const nlohmann::json* node);
  bool report(const char* what, const char* expected) const;

  std::shared_ptr<const Document> document_;
  const nlohmann::json* node_ = nullptr;
};

// Builds compact JSON text. Use object()/array() for the root, add members or elements, then text().
class JsonWriter {
 public:
  // An empty object writer ("{}").
  static JsonWriter object();
  // An empty array writer ("[]").
  static JsonWriter array();

  // Object members, in the order added (a key added twice appears twice; do not). Ignored (and asserted) on an
  // array writer.
  JsonWriter& add(const std::string& key, int value);
  JsonWriter& add(const std::string& key, std::int64_t value);
  JsonWriter& add(const std::string& key, double value);
  JsonWriter& add(const std::string& key, bool value);
  JsonWriter& add(const std::string& key, const std::string& value);
  JsonWriter& add(const std::string& key, const char* value);
  JsonWriter& add(const std::string& key, const JsonWriter& nested);
  // Array elements, in order. Ignored (and asserted) on an object writer.
  JsonWriter& push(int value);
  JsonWriter& push(const std::string& value);
  JsonWriter& push(const JsonWriter& nested);

  // The finished text.
  std::string text() const;

  // A whole array of ints, e.g. "[3,2,3]".
  static std::string intArray(const std::vector<int>& values);
  // One string as a JSON literal with its quotes and escapes.
  static std::string quote(const std::string& value);

 private:
  explicit JsonWriter(bool isObject) : isObject_(isObject) {}
  bool beginMember(const std::string& key);
  bool beginElement();

  bool isObject_ = true;
  std::string body_;
};

}  // namespace engine
