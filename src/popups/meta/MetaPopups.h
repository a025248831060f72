// The openers of the popups the map and the title open. The pre-level popup, the task popup, the win-streak popup
// and the settings popup open for real. The others are not built yet (the coin shop, the offer packs, the lives
// popup and pack, the daily reward, the VIP daily reward, the prize wheel, the video-for-coins popup, the event
// map and its unlock popup, the account link dialog): each takes what the popup would take and opens nothing; it
// logs "the <popup> would open now (<what>)" and records what would have opened, with its tag
// (levelpopups::lastOpened, levelpopups::wanted). Main thread only.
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

// ---- popups still to come: they record only ----
// The coin shop on `parent` with `tag`: "shop".
void openCoinShop(engine::Node* parent, int tag);
// The Super Sale offer on `parent` at `z` with `tag`: "super_sale".
void openSuperSale(engine::Node* parent, int z, int tag);
// The Special Sale offer on `parent` at `z` with `tag`: "special_sale".
void openSpecialSale(engine::Node* parent, int z, int tag);
// The lives popup, or the lives pack when no life is left (tag 10002): "lives" / "lives_pack".
void openLives(engine::Node* parent, bool pack);
// The daily reward (tag 10003): "daily".
void openDaily(engine::Node* parent);
// The VIP daily reward (tag 10005): "vip".
void openVip(engine::Node* parent);
// The prize wheel (tag 10004): "wheel".
void openPrizeWheel(engine::Node* parent);
// The video-for-coins popup (tag 10011): "video_coins".
void openVideoCoins(engine::Node* parent);
// The event map, behind the transition curtain: "carnival" (the one opener of it; the level's forwards here).
void openEventMap();
// The event unlock popup (z 500, no tag): "event_unlock".
void openEventUnlock(engine::Node* parent);
// The account link dialog: "account_link".
void openAccountLink(engine::Node* parent);

}  // namespace metapopups
