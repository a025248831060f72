// File utilities: name resolution against the search path, whole-file reads and the atomic replace that every
// saved file of the app goes through. Names are checked lexically before the disk is touched, so a name from a
// data file ("../../etc/passwd") cannot reach outside the directories the app was given.
#include "engine/files.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <filesystem>

#include "engine/log.h"

namespace engine {
namespace {

// Joins the components of `name` without "." and empty parts; false when ".." would climb above the start.
bool normalizeComponents(const std::string& name, std::string& out) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    const std::string part = name.substr(start, end - start);
    if (part == "..") {
      if (parts.empty()) return false;
      parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  out.clear();
  for (const std::string& part : parts) {
    if (!out.empty()) out += '/';
    out += part;
  }
  return true;
}

// A directory in one spelling ("/a/./b//" -> "/a/b/"), ending with '/', so that the lexical "is this name inside
// that directory" check cannot be fooled by how either was written. A relative directory that climbs ("../assets",
// as a host run from its build folder gives) is kept as written.
std::string cleanDirectory(const std::string& directory) {
  if (directory.empty()) return directory;
  const bool absolute = directory.front() == '/';
  std::string normalized;
  if (!normalizeComponents(directory, normalized)) normalized = directory;
  if (absolute && (normalized.empty() || normalized.front() != '/')) normalized.insert(0, "/");
  if (normalized.empty()) normalized = ".";
  if (normalized.back() != '/') normalized += '/';
  return normalized;
}

bool isRegularFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

bool startsWith(const std::string& text, const std::string& prefix) {
  return !prefix.empty() && text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

FileUtils& FileUtils::instance() {
  // Never destroyed: a detached worker (the sound preloader) may still read files while the process exits.
  static FileUtils* const utils = new FileUtils();
  return *utils;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& directories) {
  std::lock_guard<std::mutex> lock(mutex_);
  searchPaths_.clear();
  for (const std::string& directory : directories) {
    if (!directory.empty()) searchPaths_.push_back(cleanDirectory(directory));
  }
  ++version_;
}

void FileUtils::addSearchPath(const std::string& directory) {
  if (directory.empty()) return;
  std::lock_guard<std::mutex> lock(mutex_);
  searchPaths_.push_back(cleanDirectory(directory));
  ++version_;
}

std::vector<std::string> FileUtils::searchPaths() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return searchPaths_;
}

std::uint64_t FileUtils::searchPathsVersion() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return version_;
}

void FileUtils::setWritablePath(const std::string& directory) {
  std::lock_guard<std::mutex> lock(mutex_);
  writablePath_ = cleanDirectory(directory);
  ++writableVersion_;
}

std::string FileUtils::writablePath() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return writablePath_;
}

std::string FileUtils::resolveIn(const std::string& directory, const std::string& name) const {
  std::string relative;
  if (!normalizeComponents(name, relative) || relative.empty()) return "";
  return directory + relative;
}

std::string FileUtils::resolve(const std::string& name) const {
  if (name.empty()) return "";
  std::vector<std::string> directories;
  std::string writable;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    directories = searchPaths_;
    writable = writablePath_;
  }
  if (name.front() == '/') {
    std::string normalized;
    if (!normalizeComponents(name, normalized)) {
      engine::log("files: refused \"%s\" (climbs above the root)", name.c_str());
      return "";
    }
    normalized.insert(0, "/");
    bool inside = startsWith(normalized, writable);
    for (const std::string& directory : directories) inside = inside || startsWith(normalized, directory);
    if (!inside) {
      engine::log("files: refused \"%s\" (outside the writable and search paths)", name.c_str());
      return "";
    }
    return isRegularFile(normalized) ? normalized : "";
  }
  for (const std::string& directory : directories) {
    const std::string candidate = resolveIn(directory, name);
    if (candidate.empty()) {
      engine::log("files: refused \"%s\" (climbs out of the search path)", name.c_str());
      return "";
    }
    if (isRegularFile(candidate)) return candidate;
  }
  return "";
}

std::string FileUtils::fullPathFor(const std::string& name) const { return resolve(name); }

bool FileUtils::exists(const std::string& name) const { return !resolve(name).empty(); }

bool FileUtils::readFile(const std::string& name, std::string& out) const {
  const std::string path = resolve(name);
  if (path.empty()) {
    engine::log("files: \"%s\" not found", name.c_str());
    return false;
  }
  // One read into a string of the file's size; a file that changed size meanwhile is read to its end all the same.
  std::FILE* file = std::fopen(path.c_str(), "rb");
  std::string content;
  bool read = file != nullptr && std::fseek(file, 0, SEEK_END) == 0;
  if (read) {
    const long size = std::ftell(file);
    read = size >= 0 && std::fseek(file, 0, SEEK_SET) == 0;
    // One byte of room past the end, so that a parser can add its terminating zero without a copy.
    if (read) content.reserve(static_cast<std::size_t>(size) + 1);
    if (read) content.resize(static_cast<std::size_t>(size));
  }
  if (read) {
    content.resize(std::fread(&content[0], 1, content.size(), file));
    char more[4096];
    for (std::size_t got; (got = std::fread(more, 1, sizeof more, file)) > 0;) content.append(more, got);
    read = std::ferror(file) == 0;
  }
  if (file != nullptr) std::fclose(file);
  if (!read) {
    engine::log("files: cannot read \"%s\"", path.c_str());
    return false;
  }
  out = std::move(content);
  return true;
}

std::string FileUtils::temporaryPathFor(const std::string& path) { return path + ".tmp"; }

namespace {

// Makes a rename inside the folder of `path` durable. A folder that cannot be opened or synced (some file
// systems refuse) leaves the rename done, only not yet on the disk: logged, not a failure of the write.
void syncFolderOf(const std::string& path) {
  std::string folder = std::filesystem::path(path).parent_path().string();
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0 || ::fsync(fd) != 0) engine::log("files: cannot sync the folder \"%s\"", folder.c_str());
  if (fd >= 0) ::close(fd);
}

}  // namespace

bool FileUtils::writeFileAtomic(const std::string& path, const std::string& data) {
  if (path.empty()) {
    engine::log("files: write to an empty path refused");
    return false;
  }
  const std::string temporary = temporaryPathFor(path);
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (file == nullptr) {
    engine::log("files: cannot create \"%s\"", temporary.c_str());
    return false;
  }
  const bool written = std::fwrite(data.data(), 1, data.size(), file) == data.size();
  // The bytes reach the disk before the rename makes them the file, so a power cut cannot leave a renamed but
  // empty file behind.
  const bool flushed = std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
  const bool closed = std::fclose(file) == 0;
  if (!written || !flushed || !closed) {
    engine::log("files: cannot write \"%s\"", temporary.c_str());
    std::remove(temporary.c_str());
    return false;
  }
  // rename() replaces the old file in one step: a reader sees the old bytes or the new ones, never a mix.
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    engine::log("files: cannot replace \"%s\"", path.c_str());
    std::remove(temporary.c_str());
    return false;
  }
  syncFolderOf(path);
  return true;
}

}  // namespace engine
