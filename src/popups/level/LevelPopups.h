// The openers of the popups around a level: the pre-level popup, the win, loss and rating popups, the booster
// purchase popup, the coin shop and the settings popup over a level, and the way back to the event map. Every
// opener records what it opened, with its arguments, so that a tester can see it (the host's state line). Main
// thread only.
#pragma once

#include <string>

class PlayLayer;

namespace engine {
class Node;
}

namespace levelpopups {

// The pre-level popup of LevelScene::curLevel on `parent` (z 500, tag 10000): "prelevel(<level>)". Returns it, or
// null (logged) when `parent` is null (then nothing of the popup is made: an unlock it would run is left for an
// opening that shows it) or the popup cannot be made.
PlayLayer* openPreLevel(engine::Node* parent);
// The win popup over the level controller `parent` (z 100) with the stars and score: "win(<stars>,<score>)".
void openWin(engine::Node* parent, int stars, int score);
// The win popup the rating prompt leads on to, on the level scene (GameScene::vorpleScene, z 100), given its stars
// and score once it is added: "win(<stars>,<score>)". Nothing (logged, not recorded) without a level scene or when
// the popup cannot be made or added.
void openWinOnLevelScene(int stars, int score);
// The loss popup over `parent` (z 100): "lose". When it cannot be made or added (logged), the map behind the curtain
// (LevelScene::gameLose set), so that the lost level never stays under a dim with nothing to press.
void openLose(engine::Node* parent);
// The rating prompt on the running scene (z 100), which leads on to the win popup: "rate(<stars>,<score>)".
void openRate(int stars, int score);
// The booster purchase popup for in-level booster `booster` over the level controller `parent` (z 200, no tag):
// "prop(<booster>)".
void openBoosterPurchase(engine::Node* parent, int booster);
// The coin shop on the level scene (GameScene::vorpleScene, z 500, no tag): "shop".
void openCoinShop();
// The settings popup over the level controller `parent` (z 500, tag 10008): "settings".
void openSettings(engine::Node* parent);
// A new event map in place of the running scene at once, for the lost event level's step behind the curtain:
// "carnival" (metapopups::showEventMap).
void showEventMap();

// Records that `what` opened (the map's and the title's openers, for the state line's "popup=").
void recordOpened(const std::string& what);
// Records what an opener of the map's and the title's popups opened, and with which tag (kInvalidTag for none):
// "<what>:<tag>" ("vip:10005", "event_unlock:-").
void recordWanted(const std::string& what, int tag);
// The last such record ("" when none since the last forget).
const std::string& wanted();

// What the last opener opened or would have opened ("" when none has since the last forget).
const std::string& lastOpened();
// Forgets both (a new game world).
void forget();

}  // namespace levelpopups
