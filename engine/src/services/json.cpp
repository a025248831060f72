// The JSON reader and writer. nlohmann-json does the parsing; this file keeps every access on the non-throwing
// paths (parse without exceptions, find instead of at, type checks before every get, dump with invalid UTF-8
// replaced) and turns each wrong kind into a log line that names the document and the member.
#include "engine/json.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/assert.h"
#include "engine/files.h"
#include "engine/log.h"

namespace engine {

// Parses JSON text into read-only views and builds JSON text for output. A parsed tree and the
// name of its source live in one shared Document; a JsonValue holds a share of it and a pointer to
// one node, so a child stays valid after its parent value is gone. A null pointer means a missing
// node, and navigation passes it on instead of failing. The get* functions go through member() to
// the matching to* function, which writes its output only on success and otherwise reports the
// fault. JsonWriter keeps no tree: it appends to a string, and text() puts the brackets around it.
struct JsonValue::Document {
  nlohmann::json root;
  std::string source;
};

namespace {

// Records where a failed parse stopped; used only after the fast parse has already failed.
struct ErrorLocator : nlohmann::json_sax<nlohmann::json> {
  std::size_t position = 0;
  std::string message;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  // Returning false stops the parser. The message is copied because the exception object is only
  // borrowed for the call.
  bool parse_error(std::size_t where, const std::string&, const nlohmann::detail::exception& error) override {
    position = where;
    message = error.what();
    return false;
  }
};

std::string compact(const nlohmann::json& node) {
  // Indent -1 puts everything on one line, and `false` leaves non-ASCII characters unescaped. The
  // default error handler would throw on invalid UTF-8.
  return node.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A double holds both int limits exactly, so the comparison is precise. 1000.0 passes; 3.5 and
// 2147483648.0 do not. Callers test this before casting, since an out-of-range cast is undefined.
bool fitsInt(double value) {
  return std::isfinite(value) && std::floor(value) == value && value >= static_cast<double>(INT_MIN) &&
         value <= static_cast<double>(INT_MAX);
}

}  // namespace

JsonValue::JsonValue(std::shared_ptr<const Document> document, const nlohmann::json* node)
    : document_(std::move(document)), node_(node) {}

bool JsonValue::parse(const std::string& text, JsonValue& out, const std::string& source) {
  // Reset first, so a failed parse leaves `out` empty rather than still showing an earlier
  // document.
  out = JsonValue();
  auto document = std::make_shared<Document>();
  document->source = source;
  document->root = nlohmann::json::parse(text, nullptr, false);
  if (document->root.is_discarded()) {
    ErrorLocator locator;
    // With exceptions off, the first parse says only that it failed, so the text is parsed again
    // for the place and the reason. This costs time only on bad input.
    nlohmann::json::sax_parse(text, &locator, nlohmann::json::input_format_t::json, true);
    // nlohmann's text starts with its own "[json.exception...] " tag, which says nothing to a reader of the log.
    std::string message = locator.message;
    const std::size_t tagEnd = message.find("] ");
    if (tagEnd != std::string::npos) message.erase(0, tagEnd + 2);
    engine::log("json: %s: %s (byte %zu)", source.c_str(), message.c_str(), locator.position);
    return false;
  }
  // Taken before the move, which empties `document`. The address stays good because moving the
  // shared pointer does not move the Document.
  const nlohmann::json* root = &document->root;
  out = JsonValue(std::move(document), root);
  return true;
}

bool JsonValue::readFile(const std::string& name, JsonValue& out) {
  std::string text;
  if (!FileUtils::instance().readFile(name, text)) {
    out = JsonValue();
    return false;
  }
  return parse(text, out, name);
}

// True both for a missing node and for a literal null, so callers that must tell them apart need
// has().
bool JsonValue::isNull() const { return node_ == nullptr || node_->is_null(); }
bool JsonValue::isObject() const { return node_ != nullptr && node_->is_object(); }
bool JsonValue::isArray() const { return node_ != nullptr && node_->is_array(); }
bool JsonValue::isString() const { return node_ != nullptr && node_->is_string(); }
bool JsonValue::isNumber() const { return node_ != nullptr && node_->is_number(); }
bool JsonValue::isBool() const { return node_ != nullptr && node_->is_boolean(); }

bool JsonValue::isInt() const {
  if (node_ == nullptr) return false;
  if (node_->is_number_integer() || node_->is_number_unsigned() || node_->is_number_float()) {
    // Going through double is enough here: each int is exact, and a 64-bit value large enough to
    // be rounded is far outside the int range anyway.
    return fitsInt(node_->get<double>());
  }
  return false;
}

// A member whose value is null counts as present.
bool JsonValue::has(const std::string& key) const { return isObject() && node_->find(key) != node_->end(); }

JsonValue JsonValue::member(const std::string& key) const {
  // A miss keeps the document, so a later get* names the file it came from.
  if (!isObject()) return JsonValue(document_, nullptr);
  const auto found = node_->find(key);
  if (found == node_->end()) return JsonValue(document_, nullptr);
  // Points into the shared tree, which the returned value keeps alive and which is not modified
  // after parsing.
  return JsonValue(document_, &*found);
}

std::size_t JsonValue::size() const {
  // The kind is tested because nlohmann reports size 1 for a string, number or bool.
  if (isObject() || isArray()) return node_->size();
  return 0;
}

JsonValue JsonValue::at(std::size_t index) const {
  // The const operator[] does no range check of its own, so the index has to be tested here.
  if (!isArray() || index >= node_->size()) return JsonValue(document_, nullptr);
  return JsonValue(document_, &(*node_)[index]);
}

std::vector<std::string> JsonValue::keys() const {
  std::vector<std::string> names;
  if (!isObject()) return names;
  // nlohmann's default object is a sorted map, so names come in key order, not in the order of the
  // text.
  for (auto it = node_->begin(); it != node_->end(); ++it) names.push_back(it.key());
  return names;
}

// The result is false in each case, so a to* function can log and fail in one return statement.
bool JsonValue::report(const char* what, const char* expected) const {
  const char* source = document_ ? document_->source.c_str() : "json";
  if (node_ == nullptr) {
    engine::log("json: %s: %s is missing", source, what);
  } else {
    // A container is named, not printed: printing walks it, and outside data can nest deep enough to exhaust the
    // stack.
    const std::string shown = node_->is_object()  ? "an object"
                              : node_->is_array() ? "an array"
                                                  : compact(*node_).substr(0, 64);
    engine::log("json: %s: %s is not %s: %s", source, what, expected, shown.c_str());
  }
  return false;
}

bool JsonValue::toInt(int& out, const char* what) const {
  // Accepts 3.0 as well as 3, because isInt() looks at the value and not at how it was written.
  if (!isInt()) return report(what, "an int");
  out = static_cast<int>(node_->get<double>());
  return true;
}

bool JsonValue::toInt64(std::int64_t& out, const char* what) const {
  // Has to precede the signed test, because is_number_integer() is also true for unsigned values.
  // 9223372036854775808 would otherwise be read as a negative number.
  if (node_ != nullptr && node_->is_number_unsigned()) {
    const std::uint64_t value = node_->get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(INT64_MAX)) return report(what, "a 64-bit int");
    out = static_cast<std::int64_t>(value);
    return true;
  }
  if (node_ != nullptr && node_->is_number_integer()) {
    out = node_->get<std::int64_t>();
    return true;
  }
  if (node_ != nullptr && node_->is_number_float()) {
    const double value = node_->get<double>();
    // 2^63 is exactly representable; anything at or above it does not fit.
    if (std::isfinite(value) && std::floor(value) == value && value >= -9223372036854775808.0 &&
        value < 9223372036854775808.0) {
      out = static_cast<std::int64_t>(value);
      return true;
    }
  }
  return report(what, "a 64-bit int");
}

bool JsonValue::toDouble(double& out, const char* what) const {
  if (!isNumber()) return report(what, "a number");
  // Integers beyond 2^53 may be rounded here; toInt64 keeps them exact.
  out = node_->get<double>();
  return true;
}

bool JsonValue::toBool(bool& out, const char* what) const {
  if (!isBool()) return report(what, "a bool");
  out = node_->get<bool>();
  return true;
}

bool JsonValue::toString(std::string& out, const char* what) const {
  if (!isString()) return report(what, "a string");
  out = node_->get_ref<const std::string&>();
  return true;
}

bool JsonValue::toIntArray(std::vector<int>& out, const char* what) const {
  if (!isArray()) return report(what, "an array");
  // Collected aside, so one bad element leaves `out` untouched. The element is logged under the
  // label of the whole array, without its index.
  std::vector<int> values;
  values.reserve(size());
  for (std::size_t i = 0; i < size(); ++i) {
    int value = 0;
    if (!at(i).toInt(value, what)) return false;
    values.push_back(value);
  }
  out = std::move(values);
  return true;
}

namespace {

std::string memberLabel(const std::string& key) { return "member \"" + key + "\""; }

}  // namespace

bool JsonValue::getInt(const std::string& key, int& out) const {
  // The label is a temporary that lives until the end of the full expression, so its c_str() is
  // valid throughout the call.
  return member(key).toInt(out, memberLabel(key).c_str());
}

bool JsonValue::getInt64(const std::string& key, std::int64_t& out) const {
  return member(key).toInt64(out, memberLabel(key).c_str());
}

bool JsonValue::getDouble(const std::string& key, double& out) const {
  return member(key).toDouble(out, memberLabel(key).c_str());
}

bool JsonValue::getBool(const std::string& key, bool& out) const {
  return member(key).toBool(out, memberLabel(key).c_str());
}

bool JsonValue::getString(const std::string& key, std::string& out) const {
  return member(key).toString(out, memberLabel(key).c_str());
}

bool JsonValue::getIntArray(const std::string& key, std::vector<int>& out) const {
  return member(key).toIntArray(out, memberLabel(key).c_str());
}

std::string JsonValue::dump() const { return node_ == nullptr ? "null" : compact(*node_); }

// ---- writer ----

JsonWriter JsonWriter::object() { return JsonWriter(true); }

JsonWriter JsonWriter::array() { return JsonWriter(false); }

// Writes the separator, key and colon; the caller must append exactly one value next. When it
// returns false nothing was written, and the caller must skip the value too. Keys are not
// compared, so adding one twice writes it twice.
bool JsonWriter::beginMember(const std::string& key) {
  if (!ENGINE_ASSERT(isObject_)) return false;
  // An empty body means this is the first member. That holds because each member leaves at least
  // its key behind.
  if (!body_.empty()) body_ += ',';
  body_ += quote(key);
  body_ += ':';
  return true;
}

bool JsonWriter::beginElement() {
  if (!ENGINE_ASSERT(!isObject_)) return false;
  if (!body_.empty()) body_ += ',';
  return true;
}

JsonWriter& JsonWriter::add(const std::string& key, int value) {
  if (beginMember(key)) body_ += std::to_string(value);
  return *this;
}

JsonWriter& JsonWriter::add(const std::string& key, std::int64_t value) {
  if (beginMember(key)) body_ += std::to_string(value);
  return *this;
}

JsonWriter& JsonWriter::add(const std::string& key, double value) {
  // nlohmann writes the shortest text that reads back the same double, and null for NaN and infinities.
  if (beginMember(key)) body_ += compact(nlohmann::json(value));
  return *this;
}

JsonWriter& JsonWriter::add(const std::string& key, bool value) {
  if (beginMember(key)) body_ += value ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::add(const std::string& key, const std::string& value) {
  if (beginMember(key)) body_ += quote(value);
  return *this;
}

// Without this overload a string literal would choose the bool one, since pointer to bool is a
// built-in conversion and std::string needs a user-defined one. Null is written as an empty
// string.
JsonWriter& JsonWriter::add(const std::string& key, const char* value) {
  return add(key, std::string(value != nullptr ? value : ""));
}

JsonWriter& JsonWriter::add(const std::string& key, const JsonWriter& nested) {
  // The nested text is copied now, so later additions to `nested` do not show up here.
  if (beginMember(key)) body_ += nested.text();
  return *this;
}

JsonWriter& JsonWriter::push(int value) {
  if (beginElement()) body_ += std::to_string(value);
  return *this;
}

JsonWriter& JsonWriter::push(const std::string& value) {
  if (beginElement()) body_ += quote(value);
  return *this;
}

JsonWriter& JsonWriter::push(const JsonWriter& nested) {
  if (beginElement()) body_ += nested.text();
  return *this;
}

// Leaves the body as it is, so more can be added afterwards and text() called again.
std::string JsonWriter::text() const { return isObject_ ? "{" + body_ + "}" : "[" + body_ + "]"; }

std::string JsonWriter::intArray(const std::vector<int>& values) {
  JsonWriter writer = array();
  for (int value : values) writer.push(value);
  return writer.text();
}

// Dumping a JSON string adds the surrounding quotes and the escapes: a"b becomes "a\"b".
std::string JsonWriter::quote(const std::string& value) { return compact(nlohmann::json(value)); }

}  // namespace engine
