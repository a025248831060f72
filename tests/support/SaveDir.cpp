// The save-directory fixture; see SaveDir.h.
#include "SaveDir.h"

#include "scenes/GameWorld.h"
#include "engine/files.h"
#include "engine/kvstore.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

void forgetSingletons() { gameworld::reset(); }

}  // namespace

SaveDir::SaveDir() {
  // A writable array, because `mkdtemp` replaces the six X characters in place.
  char pattern[] = "/tmp/tolvane-app-XXXXXX";
  const char* made = mkdtemp(pattern);
  path_ = std::string(made != nullptr ? made : "/tmp") + "/";
  engine::FileUtils::instance().setWritablePath(path_);
  // The store is opened in the new folder before the game world is reset, so state built
  // afterwards starts from the fresh save.
  engine::KeyValueStore::instance().open(path_ + engine::KeyValueStore::kFileName);
  forgetSingletons();
}

SaveDir::~SaveDir() {
  forgetSingletons();
  // The error code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

// Acts like a new start of the app: the files stay, the store is opened again and the state in
// memory is dropped.
void SaveDir::restart() {
  engine::KeyValueStore::instance().reopen();
  forgetSingletons();
}

std::string SaveDir::read(const std::string& name) const {
  // A file that cannot be opened reads as an empty string.
  std::ifstream in(path_ + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void SaveDir::write(const std::string& name, const std::string& bytes) const {
  std::ofstream out(path_ + name, std::ios::binary | std::ios::trunc);
  out << bytes;
}
