// A tree of loosely typed values, as property lists and layout tables hold them: null, bool, integer, real,
// string, array and dictionary. Every leaf reads as each of text, int, float, double and bool, because the data
// files are not consistent about how they spell a number ("12" in a string, 12 in an integer). Lookups that miss
// give one shared null value, which reads as 0 / "" / false, so callers can chain lookups without checks.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

enum class ValueType { Null, Bool, Int, Real, String, Array, Dictionary };

class Value {
 public:
  // A null value.
  Value();
  // Leaves and containers of each kind (bool is explicit so that pointers do not turn into bools).
  explicit Value(bool b);
  Value(int i);
  Value(long long i);
  Value(double d);
  Value(std::string s);
  Value(const char* s);  // null reads as ""
  Value(ValueVector array);
  Value(ValueMap dictionary);
  Value(const Value& other);
  Value(Value&& other) noexcept;
  Value& operator=(const Value& other);
  Value& operator=(Value&& other) noexcept;
  ~Value();

  // The one shared null value that missing lookups return.
  static const Value& null();

  // The kind of this value, and one test per kind.
  ValueType type() const { return type_; }
  bool isNull() const { return type_ == ValueType::Null; }
  bool isBool() const { return type_ == ValueType::Bool; }
  bool isInt() const { return type_ == ValueType::Int; }
  bool isReal() const { return type_ == ValueType::Real; }
  bool isString() const { return type_ == ValueType::String; }
  bool isArray() const { return type_ == ValueType::Array; }
  bool isDictionary() const { return type_ == ValueType::Dictionary; }

  // Text of a leaf: strings as they are, integers in decimal, reals in their shortest exact form, "true"/"false";
  // "" for null and containers.
  std::string asString() const;
  // An int: reals truncate toward zero, numeric strings are parsed ("12", " 7 ", "2.5" -> 2), anything else and
  // containers read 0; values outside int's range clamp to it.
  int asInt() const;
  // A float (see asDouble).
  float asFloat() const;
  // A double: integers exactly, numeric strings parsed, bools 1/0; anything else 0.
  double asDouble() const;
  // A bool: non-zero numbers; strings "true"/"yes" (any case) or a non-zero number; false otherwise.
  bool asBool() const;

  // The member `key` of a dictionary; the shared null value when missing or when this is not a dictionary.
  const Value& operator[](const std::string& key) const;
  // The element `index` of an array; the shared null value when out of range or when this is not an array.
  const Value& at(std::size_t index) const;
  // True when this is a dictionary that has `key`.
  bool has(const std::string& key) const;
  // The number of elements of an array or members of a dictionary; 0 for leaves.
  std::size_t size() const;

  // The elements of an array (a shared empty one for other types).
  const ValueVector& asArray() const;
  // The members of a dictionary in key order (a shared empty one for other types).
  const ValueMap& asDictionary() const;

 private:
  void copyFrom(const Value& other);

  ValueType type_ = ValueType::Null;
  bool bool_ = false;
  long long int_ = 0;
  double real_ = 0.0;
  std::string string_;
  std::unique_ptr<ValueVector> array_;
  std::unique_ptr<ValueMap> dictionary_;
};

}  // namespace engine
