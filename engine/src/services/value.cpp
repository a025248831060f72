// Value: the loosely typed tree of the data files. Conversions between leaf kinds live here in one place, so a
// table that spells a number as text reads the same as one that spells it as a number.
#include "engine/value.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <system_error>

namespace engine {
namespace {

// The casts to unsigned char matter: isspace is undefined for a negative char, which a byte of
// UTF-8 text can be. Text that is all blanks moves begin up to end and yields an empty string.
std::string trimmed(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])) != 0) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])) != 0) --end;
  return text.substr(begin, end - begin);
}

// Parses a whole numeric text (surrounding blanks allowed, a leading '+' too); false for anything else.
bool parseNumber(const std::string& text, double& out) {
  std::string number = trimmed(text);
  // from_chars accepts a leading '-' but not a '+', so the plus is taken off first; a lone "+"
  // then ends up empty and is refused.
  if (!number.empty() && number.front() == '+') number.erase(0, 1);
  if (number.empty()) return false;
  const char* first = number.data();
  const char* last = first + number.size();
  const auto result = std::from_chars(first, last, out);
  // The ptr test refuses leftovers: "12abc" stops at 'a'. from_chars also accepts "inf" and "nan",
  // which isfinite turns away. `out` may already be written by then, so callers must go by the
  // returned flag.
  return result.ec == std::errc() && result.ptr == last && std::isfinite(out);
}

// Casting a double outside int's range is undefined, so the limits are tested before the cast: 3e9
// gives INT_MAX, and -2.7 is cut towards zero to -2. NaN needs its own test because it fails both
// comparisons.
int clampToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

// Only `a` is lowered, so `b` must be given in lower case.
bool equalsIgnoringCase(const std::string& a, const char* b) {
  std::size_t i = 0;
  for (; i < a.size() && b[i] != '\0'; ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
  }
  // Both must end together: "tru" against "true" stops at i = 3 with 'e' still left in `b`, so it
  // does not match.
  return i == a.size() && b[i] == '\0';
}

const ValueVector& emptyArray() {
  static const ValueVector empty;
  return empty;
}

const ValueMap& emptyDictionary() {
  static const ValueMap empty;
  return empty;
}

}  // namespace

Value::Value() = default;
Value::Value(bool b) : type_(ValueType::Bool), bool_(b) {}
Value::Value(int i) : type_(ValueType::Int), int_(i) {}
Value::Value(long long i) : type_(ValueType::Int), int_(i) {}
Value::Value(double d) : type_(ValueType::Real), real_(d) {}
Value::Value(std::string s) : type_(ValueType::String), string_(std::move(s)) {}
// A null pointer becomes an empty String, not a Null value. Without this overload a literal would
// pick the bool constructor, since pointer to bool is a built-in conversion.
Value::Value(const char* s) : type_(ValueType::String), string_(s != nullptr ? s : "") {}
Value::Value(ValueVector array) : type_(ValueType::Array), array_(std::make_unique<ValueVector>(std::move(array))) {}
Value::Value(ValueMap dictionary)
    : type_(ValueType::Dictionary), dictionary_(std::make_unique<ValueMap>(std::move(dictionary))) {}
Value::Value(const Value& other) { copyFrom(other); }
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

// The noexcept move does the replacing, so a copy that throws leaves this value as it was.
Value& Value::operator=(const Value& other) {
  if (this != &other) {
    // Copy first: `other` may live inside this value's own containers.
    Value copy(other);
    *this = std::move(copy);
  }
  return *this;
}

// Deep copy: copying the containers copies their Values, which comes back here for each nested
// level. The two trees share no storage afterwards.
void Value::copyFrom(const Value& other) {
  type_ = other.type_;
  bool_ = other.bool_;
  int_ = other.int_;
  real_ = other.real_;
  string_ = other.string_;
  array_ = other.array_ ? std::make_unique<ValueVector>(*other.array_) : nullptr;
  dictionary_ = other.dictionary_ ? std::make_unique<ValueMap>(*other.dictionary_) : nullptr;
}

// One shared instance stands in for a failed lookup, so lookups can be chained through missing
// keys without a check at each step.
const Value& Value::null() {
  static const Value nullValue;
  return nullValue;
}

std::string Value::asString() const {
  switch (type_) {
    case ValueType::String:
      return string_;
    case ValueType::Int:
      return std::to_string(int_);
    case ValueType::Real: {
      char buffer[64];
      // Without a precision to_chars writes the shortest text that reads back as the same double,
      // whatever the locale: 0.1 gives "0.1" and 1.0 gives "1".
      const auto result = std::to_chars(buffer, buffer + sizeof buffer, real_);
      return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string();
    }
    case ValueType::Bool:
      return bool_ ? "true" : "false";
    case ValueType::Null:
    case ValueType::Array:
    case ValueType::Dictionary:
      break;
  }
  return "";
}

int Value::asInt() const {
  switch (type_) {
    case ValueType::Int:
      if (int_ > INT_MAX) return INT_MAX;
      if (int_ < INT_MIN) return INT_MIN;
      return static_cast<int>(int_);
    case ValueType::Real:
    case ValueType::String:
    case ValueType::Bool:
      // Text goes through double, so "12.9" reads as 12 and "3000000000" as INT_MAX.
      return clampToInt(asDouble());
    case ValueType::Null:
    case ValueType::Array:
    case ValueType::Dictionary:
      break;
  }
  return 0;
}

float Value::asFloat() const { return static_cast<float>(asDouble()); }

double Value::asDouble() const {
  switch (type_) {
    case ValueType::Real:
      return real_;
    case ValueType::Int:
      // Beyond 2^53 the nearest double is taken, so large integers can lose their low digits.
      return static_cast<double>(int_);
    case ValueType::Bool:
      return bool_ ? 1.0 : 0.0;
    case ValueType::String: {
      double number = 0.0;
      // Text that is no number reads as 0.0, the same as "0"; this includes "true", which only
      // asBool understands.
      return parseNumber(string_, number) ? number : 0.0;
    }
    case ValueType::Null:
    case ValueType::Array:
    case ValueType::Dictionary:
      break;
  }
  return 0.0;
}

bool Value::asBool() const {
  switch (type_) {
    case ValueType::Bool:
      return bool_;
    case ValueType::Int:
      return int_ != 0;
    case ValueType::Real:
      return real_ != 0.0;
    case ValueType::String: {
      const std::string text = trimmed(string_);
      // Other words fall through to the number test: "0.5" is true, while "no", "on" and empty
      // text are false.
      if (equalsIgnoringCase(text, "true") || equalsIgnoringCase(text, "yes")) return true;
      double number = 0.0;
      return parseNumber(text, number) && number != 0.0;
    }
    case ValueType::Null:
    case ValueType::Array:
    case ValueType::Dictionary:
      break;
  }
  return false;
}

// Unlike the map's own operator[], a missing key is not inserted.
const Value& Value::operator[](const std::string& key) const {
  if (!dictionary_) return null();
  const auto found = dictionary_->find(key);
  return found == dictionary_->end() ? null() : found->second;
}

const Value& Value::at(std::size_t index) const {
  if (!array_ || index >= array_->size()) return null();
  return (*array_)[index];
}

// Tells a key that holds a null value from a missing one, which operator[] cannot.
bool Value::has(const std::string& key) const { return dictionary_ && dictionary_->count(key) != 0; }

std::size_t Value::size() const {
  if (array_) return array_->size();
  if (dictionary_) return dictionary_->size();
  return 0;
}

const ValueVector& Value::asArray() const { return array_ ? *array_ : emptyArray(); }

const ValueMap& Value::asDictionary() const { return dictionary_ ? *dictionary_ : emptyDictionary(); }

}  // namespace engine
