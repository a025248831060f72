// The star store; see DataManager.h.
#include "app/DataManager.h"

#include "app/StarRules.h"
#include "engine/files.h"
#include "engine/kvstore.h"
#include "engine/log.h"

#include <cstdio>
#include <memory>

namespace {

// Keeps the stars as one string in memory: init fills it from the file or from the old keys, and
// saveData writes it out whole. setStarLv changes memory only, so a new value outlasts the run
// only after saveData. A failed load is remembered in fileUnreadable_, which the next save
// consults before it writes.
constexpr const char* kFileName = "data.dat";

std::unique_ptr<DataManager>& holder() {
  static std::unique_ptr<DataManager> instance;
  return instance;
}

}  // namespace

DataManager* DataManager::getInstance() {
  if (!holder()) holder().reset(new DataManager());
  return holder().get();
}

void DataManager::purgeInstance() { holder().reset(); }

std::string DataManager::filePath() { return engine::FileUtils::instance().writablePath() + kFileName; }

void DataManager::init() {
  auto& files = engine::FileUtils::instance();
  const std::string path = filePath();
  if (files.exists(path)) {
    std::string text;
    if (!files.readFile(path, text)) {
      fileUnreadable_ = true;
      // Returns before the migration, so a file that exists but cannot be read is not mistaken for
      // a first run.
      return;
    }
    engine::log("save date : %s", text.c_str());
    fileUnreadable_ = !stars::parseFileText(text, starList_);
    return;
  }
  auto& store = engine::KeyValueStore::instance();
  migrationLevels_ = store.getInt("maxlevel", 1);
  starList_ = stars::migrate(migrationLevels_, [&store](int level) {
    char key[32];
    std::snprintf(key, sizeof key, "lv-star-%d", level);
    return store.getString(key, "0");
  });
}

int DataManager::getStarLv(int level) const { return stars::starsOf(starList_, level); }

void DataManager::setStarLv(int level, int stars) { stars::setStars(starList_, level, stars); }

void DataManager::saveData(bool /*flag*/) {
  const std::string path = filePath();
  if (fileUnreadable_) {
    // The flag stays set on this path, so a later save that does have stars still moves the old
    // file aside first.
    if (starList_.empty()) {
      engine::log("star file unreadable: not replaced by an empty list");
      return;
    }
    const std::string aside = path + ".bad";
    if (std::rename(path.c_str(), aside.c_str()) != 0) engine::log("star file: could not keep %s", aside.c_str());
    // Cleared so that the next save does not rename the newly written file over the copy kept
    // aside.
    fileUnreadable_ = false;
  }
  const std::string text = stars::fileText(starList_);
  engine::log("save date : %s", text.c_str());
  engine::FileUtils::writeFileAtomic(path, text);
}
