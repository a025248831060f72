// The map's part of the host's scene line; see DebugMapState.h.
#include "scenes/DebugMapState.h"

#include "app/PropSystem.h"
#include "engine/kvstore.h"
#include "engine/label.h"
#include "engine/widgets.h"
#include "popups/level/LevelPopups.h"
#include "popups/meta/RewardTable.h"
#include "popups/meta/TaskModel.h"
#include "scenes/LevelScene.h"

namespace debugmap {
namespace {

// The map's buttons by node name, in the order the line lists them.
constexpr const char* kButtonNames[] = {"vipButton", "super_btn",   "dailyButton", "streakButton", "task_btn",
                                        "spinBtn",   "jiannianhua", "settings",    "video_free"};

std::string flag(bool on) { return on ? "1" : "0"; }
std::string onOff(bool on) { return on ? "on" : "off"; }

}  // namespace

std::string buttons(const LevelScene* map) {
  if (map == nullptr) return "-";
  std::string names;
  for (const char* name : kButtonNames) {
    const engine::Node* button = map->getChildByName(name);
    if (button == nullptr || !button->isVisible()) continue;
    if (!names.empty()) names += ",";
    names += name;
  }
  return names.empty() ? "-" : names;
}

std::string task() {
  const int index = tasks::checkedIndex(engine::KeyValueStore::instance().getInt(tasks::kIndexKey, 1));
  const int task = tasks::shownTask(index);
  const int progress = engine::KeyValueStore::instance().getInt(tasks::progressKey(task), 0);
  return std::to_string(index) + ":" + tasks::progressText(progress, rewards::taskGoal(task)) + "+" +
         std::to_string(LevelScene::cur_task_num);
}

std::string wheel(const LevelScene* map) {
  if (map == nullptr || map->spinButton == nullptr || !map->spinButton->isVisible()) return "-";
  if (map->spinReady) return "ready";
  const std::string clock = map->spinTimeLabel != nullptr ? map->spinTimeLabel->getString() : "";
  return clock.empty() ? "-" : clock;
}

std::string fields(const LevelScene* map) {
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  const std::string& wanted = levelpopups::wanted();
  const PropSystem* wallet = PropSystem::getInstance();
  return " buttons=" + buttons(map) + " task=" + task() +
         " streak-shown=" + std::to_string(store.getInt("liansheng_now_level", 0)) +
         " music=" + onOff(store.getBool("music", true)) + " sound=" + onOff(store.getBool("sound", true)) +
         " propshow=" + flag(LevelScene::propshow) + " rewarding=" + flag(LevelScene::rewarding) +
         " managelayer=" + std::to_string(LevelScene::managelayer) + " wheel=" + wheel(map) +
         " tickets=" + std::to_string(store.getInt("carnival-ticket", 0)) + " wanted=" + (wanted.empty() ? "-" : wanted) +
         " tools=" + std::to_string(wallet->tool0) + "," + std::to_string(wallet->tool1) + "," +
         std::to_string(wallet->tool2);
}

}  // namespace debugmap
