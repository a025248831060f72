// The popups the level opens that the game does not build yet: the win, loss and rating popups, the booster
// purchase popup, the coin shop, the settings popup and the way back to the event map. Each opener takes what the
// popup would take and opens nothing: it logs one line and records what would have opened, with its arguments,
// so that a tester can see it (the host's state line). Main thread only.
#pragma once

#include <string>

namespace engine {
class Node;
}

namespace levelpopups {

// The win popup over the level controller `parent` with the stars and score it would show: "win(<stars>,<score>)".
void openWin(engine::Node* parent, int stars, int score);
// The loss popup over `parent`: "lose".
void openLose(engine::Node* parent);
// The rating prompt on the running scene, which leads on to the win popup: "rate(<stars>,<score>)".
void openRate(int stars, int score);
// The booster purchase popup for in-level booster `booster` over `parent`: "prop(<booster>)".
void openBoosterPurchase(engine::Node* parent, int booster);
// The coin shop on the level scene: "shop".
void openCoinShop();
// The settings popup over `parent`: "settings".
void openSettings(engine::Node* parent);
// The event map, behind the transition curtain: "carnival".
void openEventMap();

// Records that `what` would open (the popup named `popup` in the log line); the map's and the title's openers
// share it.
void recordOpened(const std::string& what, const char* popup);

// What the last opener would have opened ("" when none has since the last forget).
const std::string& lastOpened();
// Forgets it (a new game world).
void forget();

}  // namespace levelpopups
