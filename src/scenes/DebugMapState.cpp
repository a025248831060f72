// The map's part of the host's scene line; see DebugMapState.h.
#include "scenes/DebugMapState.h"

#include <algorithm>

#include "app/GlobalSchedule.h"
#include "app/LifeSystem.h"
#include "app/PropSystem.h"
#include "app/SDKUtil.h"
#include "carnival/Carnival.h"
#include "carnival/CarnivalRules.h"
#include "engine/kvstore.h"
#include "engine/label.h"
#include "engine/widgets.h"
#include "popups/level/LevelPopups.h"
#include "popups/meta/DailyRules.h"
#include "popups/meta/OfferRules.h"
#include "popups/meta/RewardTable.h"
#include "popups/meta/TaskModel.h"
#include "popups/meta/VipRules.h"
#include "scenes/LevelScene.h"
#include "scenes/MapButtonRules.h"
#include "social/FacebookMgr.h"
#include "social/SocialKeys.h"

namespace debugmap {
namespace {

// The map's buttons by node name, in the order the line lists them.
constexpr const char* kButtonNames[] = {"vipButton", "super_btn",   "dailyButton", "streakButton", "task_btn",
                                        "spinBtn",   "jiannianhua", "settings",    "video_free"};

// The daily serial's default: no day collected.
constexpr int kDailySerialDefault = 0;

std::string flag(bool on) { return on ? "1" : "0"; }
std::string onOff(bool on) { return on ? "on" : "off"; }

// The int stored under `key`, or "-" when the store holds none.
std::string storedOrDash(engine::KeyValueStore& store, const char* key) {
  // The key's presence is asked first, so that a stored 0 prints as "0" and stays apart from "-".
  // The default of getInt never shows.
  return store.has(key) ? std::to_string(store.getInt(key, 0)) : "-";
}

// The seconds left of the unlimited-lives period, 0 without one: as the lives system holds it, or before it
// starts, as its keys stand.
int unlimitedSeconds(engine::KeyValueStore& store) {
  // The instance may still be null here; the flag, the length and the elapsed time then all come
  // from the store, so the two sources are never mixed.
  const LifeSystem* lives = LifeSystem::_instance;
  // True means that no unlimited period runs. It is also the default, so a store without the key
  // reports 0 seconds.
  const bool counted = lives != nullptr ? lives->isTimeOne : store.getBool("istimeone", true);
  if (counted) return 0;
  const int period = lives != nullptr ? lives->timeOver : store.getInt("timeOver", 3600);
  const int elapsed = lives != nullptr ? lives->timeNow : store.getInt("timenow", 0);
  // A period of 1800 with 600 elapsed leaves 1200; an elapsed time past the period gives 0 instead
  // of a negative number.
  return std::max(0, period - elapsed);
}

// The play-time counter: the running one, or before it starts the stored count.
int playTime(engine::KeyValueStore& store) {
  // The null test comes first because the running count can be asked for only once the schedule
  // exists.
  return GlobalSchedule::m_pSchedule != nullptr ? GlobalSchedule::getPlayTimes() : store.getInt(GlobalSchedule::kStoreKey, 0);
}

}  // namespace

std::string buttons(const LevelScene* map) {
  if (map == nullptr) return "-";
  std::string names;
  for (const char* name : kButtonNames) {
    const engine::Node* button = map->getChildByName(name);
    // A button the map lacks and one that is hidden are left out alike, so the line does not tell
    // them apart.
    if (button == nullptr || !button->isVisible()) continue;
    if (!names.empty()) names += ",";
    names += name;
  }
  return names.empty() ? "-" : names;
}

std::string task() {
  // Without a stored index the first task is reported.
  const int index = tasks::checkedIndex(engine::KeyValueStore::instance().getInt(tasks::kIndexKey, 1));
  // The printed index and the task behind the numbers can differ: index 10 prints as 10, but its
  // progress and goal are those of task 8.
  const int task = tasks::shownTask(index);
  const int progress = engine::KeyValueStore::instance().getInt(tasks::progressKey(task), 0);
  return std::to_string(index) + ":" + tasks::progressText(progress, rewards::taskGoal(task)) + "+" +
         std::to_string(LevelScene::cur_task_num);
}

std::string wheel(const LevelScene* map) {
  // The button is tested before the ready flag, so a hidden button gives "-" even when the wheel
  // is ready.
  if (map == nullptr || map->spinButton == nullptr || !map->spinButton->isVisible()) return "-";
  if (map->spinReady) return "ready";
  // The label may be null; that counts as an empty clock and ends as "-".
  const std::string clock = map->spinTimeLabel != nullptr ? map->spinTimeLabel->getString() : "";
  return clock.empty() ? "-" : clock;
}

std::string requestText(const BridgeRequest& request) {
  // Both flags are needed: a video whose overlay has gone no longer counts, and a purchase still
  // waiting is then named instead. With overlay false, latestIsVideo true and waitingProduct 0 the
  // result is "purchase:0".
  if (request.overlay && request.latestIsVideo) return "video:" + std::to_string(request.videoType);
  // Product 0 is a real product, so the test is against negative numbers and not against 0.
  if (request.waitingProduct >= 0) return "purchase:" + std::to_string(request.waitingProduct);
  return "-";
}

std::string rewardFields() {
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  const SDKUtil* bridge = SDKUtil::getInstance();
  const offers::Bought bought = offers::bought();
  // The bridge's state is copied into plain values, so that requestText can decide without the
  // bridge.
  BridgeRequest request;
  request.overlay = bridge->loadingOverlay() != nullptr;
  request.latestIsVideo = bridge->latestRequestIsVideo();
  request.videoType = static_cast<int>(bridge->videoType);
  request.waitingProduct = bridge->newestWaitingProduct();
  // A store without the daily-video count reports the full kVideosPerDay. A network date of 0 has
  // not arrived and prints as "-", while a stored VIP date of 0 would print as "0".
  return " unlimited=" + std::to_string(unlimitedSeconds(store)) + " offers=" + flag(bought.super) + "," +
         flag(bought.easter) + " daily=" + std::to_string(store.getInt(dailyrules::kSerialKey, kDailySerialDefault)) + "@" +
         storedOrDash(store, dailyrules::kLastDateKey) +
         " daily-video=" + std::to_string(store.getInt(dailyrules::kVideoNumKey, dailyrules::kVideosPerDay)) + "@" +
         storedOrDash(store, dailyrules::kVideoDateKey) + " vip=" + storedOrDash(store, viprules::kLastDateKey) + "@" +
         (bridge->networkDate != 0 ? std::to_string(bridge->networkDate) : "-") +
         " spin=" + storedOrDash(store, mapbuttons::kSpinDateKey) + "@" + std::to_string(playTime(store)) +
         " request=" + requestText(request);
}

std::string eventFields() {
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  // The ticket default here is kStoredTickets, while fields() reads the same key with default 0:
  // before the key is first stored, the line shows carnival-ticket=3 beside tickets=0.
  return " carnival-level=" + std::to_string(store.getInt(carnivalrules::kLevelKey, carnivalrules::kFirstLevel)) +
         " carnival-ticket=" + std::to_string(store.getInt(carnivalrules::kTicketKey, carnivalrules::kStoredTickets)) +
         " JiaNianHua_Last_Date=" + storedOrDash(store, carnivalrules::kDateKey) +
         " g_curLevel=" + std::to_string(Carnival::g_curLevel) + " m_isPlay=" + flag(Carnival::m_isPlay) +
         " m_playNext=" + flag(Carnival::m_playNext) + " m_isfree=" + flag(Carnival::m_isfree);
}

std::string socialFields() {
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  // A missing id and an empty one both print as "-", so that the field keeps a value for whoever
  // splits the line at its spaces.
  const std::string user = store.getString(socialkeys::kUserId);
  const std::string oldUser = store.getString(socialkeys::kOldUserId);
  return " login=" + flag(FacebookMgr::GetInstance()->IsLogin()) + " user-id=" + (user.empty() ? "-" : user) +
         " old-user-id=" + (oldUser.empty() ? "-" : oldUser) +
         " FacebookFirstLogin=" + flag(store.getBool(socialkeys::kFirstLink, socialkeys::kFirstLinkDefault));
}

// Each part begins with its own space, so the result is appended directly to the scene line. A
// null map, as in a level, changes only the buttons and the wheel to "-"; the other fields come
// from the store, the statics and the services.
std::string fields(const LevelScene* map) {
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  const std::string& wanted = levelpopups::wanted();
  const PropSystem* wallet = PropSystem::getInstance();
  // The streak key is written out here and must stay equal to winstreak::kShownKey, which
  // winstreak::reset sets to 0.
  return " buttons=" + buttons(map) + " task=" + task() +
         " streak-shown=" + std::to_string(store.getInt("liansheng_now_level", 0)) +
         " music=" + onOff(store.getBool("music", true)) + " sound=" + onOff(store.getBool("sound", true)) +
         " propshow=" + flag(LevelScene::propshow) + " rewarding=" + flag(LevelScene::rewarding) +
         " managelayer=" + std::to_string(LevelScene::managelayer) + " wheel=" + wheel(map) +
         " tickets=" + std::to_string(store.getInt(carnivalrules::kTicketKey, 0)) + " wanted=" + (wanted.empty() ? "-" : wanted) +
         " tools=" + std::to_string(wallet->tool0) + "," + std::to_string(wallet->tool1) + "," +
         std::to_string(wallet->tool2) + rewardFields() + eventFields() + socialFields();
}

}  // namespace debugmap
