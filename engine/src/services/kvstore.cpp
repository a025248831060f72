// The key-value store: a JSON object in memory, written whole to its file at every set. The whole-file write is
// what makes the atomic replace possible (a file patched in place could be torn by a crash); the store is small
// (a few hundred flat keys), so writing all of it costs microseconds.
#include "engine/kvstore.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "engine/log.h"

namespace engine {

KeyValueStore::KeyValueStore() : values_(std::make_unique<nlohmann::json>(nlohmann::json::object())) {}

KeyValueStore::~KeyValueStore() = default;

KeyValueStore& KeyValueStore::instance() {
  static KeyValueStore store;
  return store;
}

void KeyValueStore::ensureOpen() {
  if (opened_ && !followsWritablePath_) return;
  // A new save directory (the platform glue or a test set another one) means another player's file.
  const std::uint64_t version = FileUtils::instance().writablePathVersion();
  if (opened_ && version == writableVersion_) return;
  writableVersion_ = version;
  const std::string directory = FileUtils::instance().writablePath();
  if (directory.empty()) {
    // Usable for the run, in memory only; the file is opened once a writable path exists.
    static bool logged = false;
    if (!logged) engine::log("kvstore: no writable path yet; keys are kept in memory only");
    logged = true;
    return;
  }
  open(directory + kFileName);
  followsWritablePath_ = true;
}

KeyValueStore::WriteScope::WriteScope() { ++KeyValueStore::instance().scopeDepth_; }

KeyValueStore::WriteScope::~WriteScope() {
  KeyValueStore& store = KeyValueStore::instance();
  if (--store.scopeDepth_ == 0) store.flushPending();
}

bool KeyValueStore::flushPending() {
  if (!pending_) return true;
  pending_ = false;
  // Written now even inside a scope: open() is about to drop the memory these changes live in.
  return write();
}

bool KeyValueStore::open(const std::string& path) {
  flushPending();
  path_ = path;
  *values_ = nlohmann::json::object();
  opened_ = !path.empty();
  followsWritablePath_ = !opened_;
  if (!opened_) return true;
  std::error_code error;
  const std::string temporary = FileUtils::temporaryPathFor(path);
  if (std::filesystem::exists(temporary, error)) {
    engine::log("kvstore: removed \"%s\" left by an interrupted write", temporary.c_str());
    std::filesystem::remove(temporary, error);
  }
  if (!std::filesystem::exists(path, error)) return true;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return setAside("cannot be read");
  std::string text;
  char buffer[4096];
  std::size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, count);
  const bool readError = std::ferror(file) != 0;
  std::fclose(file);
  if (readError) return setAside("cannot be read");
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) return setAside("is not a JSON object");
  *values_ = std::move(parsed);
  return true;
}

bool KeyValueStore::setAside(const char* fault) {
  // The next set would replace the file; moving it aside first keeps whatever it holds for a person to recover.
  const std::string aside = unreadablePathFor(path_);
  std::error_code error;
  std::filesystem::rename(path_, aside, error);
  engine::log("kvstore: \"%s\" %s; starting empty (%s)", path_.c_str(), fault,
              error ? "could not move it aside" : ("kept as \"" + aside + "\"").c_str());
  return false;
}

std::string KeyValueStore::unreadablePathFor(const std::string& path) { return path + ".unreadable"; }

bool KeyValueStore::reopen() {
  const bool follows = followsWritablePath_;
  const bool ok = open(path_);
  followsWritablePath_ = follows || path_.empty();
  return ok;
}

const nlohmann::json* KeyValueStore::find(const std::string& key) {
  ensureOpen();
  const auto found = values_->find(key);
  return found == values_->end() ? nullptr : &*found;
}

namespace {

void logWrongType(const std::string& key, const char* expected, const nlohmann::json& value) {
  engine::log("kvstore: key \"%s\" is not %s (%s); using the default", key.c_str(), expected, value.type_name());
}

}  // namespace

int KeyValueStore::getInt(const std::string& key, int defaultValue) {
  const nlohmann::json* value = find(key);
  if (value == nullptr) return defaultValue;
  if (value->is_number_integer()) {
    const std::int64_t number = value->get<std::int64_t>();
    if (number >= INT32_MIN && number <= INT32_MAX) return static_cast<int>(number);
  }
  logWrongType(key, "an int", *value);
  return defaultValue;
}

bool KeyValueStore::getBool(const std::string& key, bool defaultValue) {
  const nlohmann::json* value = find(key);
  if (value == nullptr) return defaultValue;
  if (value->is_boolean()) return value->get<bool>();
  logWrongType(key, "a bool", *value);
  return defaultValue;
}

float KeyValueStore::getFloat(const std::string& key, float defaultValue) {
  return static_cast<float>(getDouble(key, static_cast<double>(defaultValue)));
}

double KeyValueStore::getDouble(const std::string& key, double defaultValue) {
  const nlohmann::json* value = find(key);
  if (value == nullptr) return defaultValue;
  if (value->is_number()) return value->get<double>();
  logWrongType(key, "a number", *value);
  return defaultValue;
}

std::string KeyValueStore::getString(const std::string& key, const std::string& defaultValue) {
  const nlohmann::json* value = find(key);
  if (value == nullptr) return defaultValue;
  if (value->is_string()) return value->get_ref<const std::string&>();
  logWrongType(key, "a string", *value);
  return defaultValue;
}

bool KeyValueStore::setInt(const std::string& key, int value) { return store(key, value); }

bool KeyValueStore::setBool(const std::string& key, bool value) { return store(key, value); }

bool KeyValueStore::setFloat(const std::string& key, float value) { return setDouble(key, static_cast<double>(value)); }

bool KeyValueStore::setDouble(const std::string& key, double value) {
  if (!std::isfinite(value)) {
    // JSON has no NaN or infinity; storing one would read back as null, so keep the old value instead.
    engine::log("kvstore: key \"%s\": refused a non-finite number", key.c_str());
    return false;
  }
  return store(key, value);
}

bool KeyValueStore::setString(const std::string& key, const std::string& value) { return store(key, value); }

bool KeyValueStore::has(const std::string& key) { return find(key) != nullptr; }

bool KeyValueStore::remove(const std::string& key) {
  ensureOpen();
  if (values_->erase(key) == 0) return true;
  return save();
}

bool KeyValueStore::store(const std::string& key, nlohmann::json value) {
  ensureOpen();
  (*values_)[key] = std::move(value);
  return save();
}

bool KeyValueStore::save() {
  if (path_.empty()) return false;
  if (scopeDepth_ > 0) {
    pending_ = true;
    return true;
  }
  return write();
}

bool KeyValueStore::write() {
  if (path_.empty()) return false;
  // Invalid UTF-8 in a stored string is replaced rather than failing the whole save.
  const std::string text = values_->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (!FileUtils::writeFileAtomic(path_, text)) {
    engine::log("kvstore: could not save \"%s\"", path_.c_str());
    return false;
  }
  return true;
}

}  // namespace engine
