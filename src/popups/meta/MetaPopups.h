// The openers of the popups the map, the title and the screens around a level open. Each records what it opened
// (levelpopups::lastOpened), the shop's and the rewards' popups also with which tag (levelpopups::wanted:
// "shop:10001"); those that return a bool return false (logged) when there is no parent or the popup cannot be
// made. The event map is a scene: its openers record it as "carnival" and replace the running scene. Main thread
// only.
#pragma once

namespace engine {
class Node;
}

namespace metapopups {

// The pre-level popup of LevelScene::curLevel on `parent` with tag 10000 (levelpopups::openPreLevel).
void openPreLevel(engine::Node* parent);
// The task popup (TaskLayer) on `parent` at z 500 with tag 10010; false (logged) when it cannot be made.
bool openTasks(engine::Node* parent);
// The win-streak popup (LianShengLyaer) on `parent` at z 500 with tag 10003; false (logged) when it cannot be made.
bool openStreak(engine::Node* parent);
// The settings popup (SetLayer) on `parent` at z 500 with tag 10008: the map, the title or the level controller;
// false (logged) when it cannot be made.
bool openSettings(engine::Node* parent);

// The coin shop (ShopLayer) on `parent` at `z` with `tag` (kInvalidTag for none): "shop".
bool openCoinShop(engine::Node* parent, int z, int tag);
// The Super Sale (SuperLayer) and the Special Sale (SpecialOffer) on `parent` at z 500 with tag 10005:
// "super_sale", "special_sale".
bool openSuperSale(engine::Node* parent);
bool openSpecialSale(engine::Node* parent);
// The lives pack (LibaoLayer) and the lives popup (LifeLayer) on `parent` at z 500 with `tag` (10002 on the map,
// kInvalidTag in a level scene): "lives_pack", "lives".
bool openLivesPack(engine::Node* parent, int tag);
bool openLivesPopup(engine::Node* parent, int tag);
// The map's heart: the lives pack when no life is left, else the lives popup (z 500, tag 10002).
bool openLives(engine::Node* parent);
// The daily reward (DailyLayer, z 500, tag 10003): "daily".
bool openDaily(engine::Node* parent);
// The VIP daily reward (VipLayer, z 500, tag 10005): "vip".
bool openVip(engine::Node* parent);
// The prize wheel (SpinLayer, z 500, tag 10004): "wheel".
bool openPrizeWheel(engine::Node* parent);
// The video-for-coins popup (WatchVideo, z 500, tag 10011): "video_coins".
bool openVideoCoins(engine::Node* parent);

// ---- the event map ----
// Whether the way to the event map forgets the free video retry used on the current event level.
enum class FreeRetry { Keep, Clear };
// The event map behind the transition curtain: the curtain closes over the running scene and 1.1 s later its step
// clears Carnival::m_isfree when `retry` says so (the level map's event icon) and replaces the scene with a new
// event map: "carnival".
void openEventMap(FreeRetry retry);
// A new event map in place of the running scene at once, for a step that runs behind a curtain closed already (the
// lost event level): "carnival".
void showEventMap();

// ---- the event's notices and the account link ----
// The event's locked notice (CarnivalUnlock, mode 1) on the map `parent` (z 500, no tag): "event_unlock".
void openEventUnlock(engine::Node* parent);
// The event invitation of the lives popup (CarnivalUnlock, mode 2) on the level scene `parent` (z 5000, no tag):
// "event_invite".
void openEventInvitation(engine::Node* parent);
// The account link dialog (FBLoginLink) on `parent` at z 500 without a tag: "account_link"; logged when it cannot be
// made.
void openAccountLink(engine::Node* parent);

}  // namespace metapopups
