// The account link's merge of the cloud copy: the copy read (or refused whole), merged with the progress kept on
// the device into a plan, and the plan written all at once: the stars into the star store and its file, then
// "maxlevel", the unlock keys and the wallet in one store write. The star file goes first: a game ended between the
// two writes has the copy's stars with the old "maxlevel", which the next link raises again, rather than a raised
// "maxlevel" over levels whose stars are gone. A refused copy writes nothing; a kept progress only writes the star
// file again as it stands. Merging the same copy again writes the same values.
#include "social/FBLoginLink.h"

#include "app/DataManager.h"
#include "app/PropSystem.h"
#include "engine/kvstore.h"
#include "engine/log.h"
#include "level/BoosterRules.h"
#include "level/TutorialRules.h"
#include "popups/level/PreLevelRules.h"
#include "social/SocialKeys.h"

namespace {

engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }

}  // namespace

void FBLoginLink::synchronizeData(const char* nParam) {
  cloudmerge::Copy copy;
  const bool readable = cloudmerge::parse(nParam, copy);
  engine::log("FBLoginLink!!!!!!");
  if (!readable) return;
  const cloudmerge::Plan plan = cloudmerge::merge(localProgress(), copy);
  if (!plan.adopt) {
    DataManager::getInstance()->saveData(true);
    return;
  }
  apply(plan);
}

cloudmerge::Local FBLoginLink::localProgress() {
  cloudmerge::Local local;
  local.maxLevel = store().getInt("maxlevel", 1);
  local.userId = store().getString(socialkeys::kUserId, "");
  local.oldUserId = store().getString(socialkeys::kOldUserId, "");
  PropSystem* wallet = PropSystem::getInstance();
  local.coin = wallet->coin;
  for (int slot = 0; slot < cloudmerge::kBoosterSlots; ++slot) {
    local.outTools[slot] = wallet->outTool(slot);
    local.tools[slot] = wallet->tool(slot);
  }
  return local;
}

void FBLoginLink::apply(const cloudmerge::Plan& plan) {
  DataManager* starStore = DataManager::getInstance();
  for (int level = 1; level <= stars::kLevelCount; ++level) {
    starStore->setStarLv(level, plan.stars[static_cast<std::size_t>(level - 1)] - '0');
  }
  starStore->saveData(true);

  engine::KeyValueStore::WriteScope oneWrite;
  if (plan.maxLevel > store().getInt("maxlevel", 1)) store().setInt("maxlevel", plan.maxLevel);
  for (int slot = 0; slot < cloudmerge::kBoosterSlots; ++slot) {
    if (plan.outToolUnlocked[slot]) store().setBool(prelevel::unlockKey(slot), true);
    if (plan.toolUnlocked[slot]) store().setBool(flow::kToolUnlockKeys[static_cast<std::size_t>(slot)], true);
    const flow::BoosterLesson* lesson = flow::boosterLesson(slot);
    if (plan.toolLessonSeen[slot] && lesson != nullptr) store().setBool(lesson->key, true);
  }
  PropSystem* wallet = PropSystem::getInstance();
  wallet->coin = plan.coin;
  for (int slot = 0; slot < cloudmerge::kBoosterSlots; ++slot) {
    wallet->outTool(slot) = plan.outTools[slot];
    wallet->tool(slot) = plan.tools[slot];
  }
  wallet->SaveData();
}
