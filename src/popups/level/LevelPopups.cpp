// The openers of the level's popups; see LevelPopups.h.
#include "popups/level/LevelPopups.h"

#include "engine/action_instant.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "popups/level/LoseLayer.h"
#include "popups/level/PlayLayer.h"
#include "popups/level/PropLayer.h"
#include "popups/level/RateLayer.h"
#include "popups/level/WinLayer.h"
#include "popups/meta/MetaPopups.h"
#include "scenes/GameScene.h"
#include "scenes/JumpScene.h"
#include "scenes/LevelScene.h"
#include "scenes/PopupTags.h"

namespace levelpopups {

namespace {

constexpr int kBoosterPurchaseZ = 200;  // over the level controller's own layers

// A local static is built on first use, so an opener may run before this file's globals are set
// up; the reference lets callers overwrite the text.
std::string& last() {
  static std::string opened;
  return opened;
}

std::string& wantedText() {
  static std::string text;
  return text;
}

// withScore("win", 3, 1200) gives "win(3,1200)".
std::string withScore(const char* name, int stars, int score) {
  return std::string(name) + "(" + std::to_string(stars) + "," + std::to_string(score) + ")";
}

// Records a popup that opened, or logs the one that could not be made.
bool opened(bool made, const std::string& what, const char* popup) {
  // A failure leaves the previous record standing, so lastOpened() may still name an earlier
  // popup.
  if (!made) {
    engine::log("the %s cannot be made (%s)", popup, what.c_str());
    return false;
  }
  last() = what;
  return true;
}

}  // namespace

// Overwrites without the check opened() makes, so the caller must know that the popup stands.
void recordOpened(const std::string& what) { last() = what; }

// Kept apart from last(): this call leaves lastOpened() unchanged.
void recordWanted(const std::string& what, int tag) {
  wantedText() = what + ":" + (tag == engine::kInvalidTag ? std::string("-") : std::to_string(tag));
}

PlayLayer* openPreLevel(engine::Node* parent) {
  // The text is built first because the log for a null parent needs it too.
  const std::string what = "prelevel(" + std::to_string(LevelScene::curLevel) + ")";
  if (parent == nullptr) {
    engine::log("the pre-level popup has no parent to open on (%s)", what.c_str());
    return nullptr;
  }
  PlayLayer* popup = PlayLayer::create();
  // The null test must come first: openOn runs only on a popup that was made, and a failed create
  // takes the same logged path as a failed openOn.
  const bool made = popup != nullptr && popup->openOn(parent, PopupZ::kPopup, PopupTag::kPreLevel);
  return opened(made, what, "pre-level popup") ? popup : nullptr;
}

void openWin(engine::Node* parent, int stars, int score) {
  WinLayer* popup = WinLayer::create();
  if (!opened(popup != nullptr && popup->openOn(parent, PopupZ::kResult), withScore("win", stars, score),
              "win popup"))
    return;
  // Reached only once the popup has been added, so setData never runs on a null or unplaced popup.
  popup->setData(stars, score);
}

void openWinOnLevelScene(int stars, int score) {
  engine::Node* scene = GameScene::vorpleScene;
  // Without a level scene the popup stays null, which sends this case through the same logged
  // failure as a failed create.
  WinLayer* popup = scene != nullptr ? WinLayer::create() : nullptr;
  if (!opened(popup != nullptr && popup->openOn(scene, PopupZ::kResult), withScore("win", stars, score),
              "win popup"))
    return;
  popup->setData(stars, score);
}

void openLose(engine::Node* parent) {
  LoseLayer* popup = LoseLayer::create();
  // Success ends here; below, opened() has already logged the failure and "lose" has not been
  // recorded.
  if (opened(popup != nullptr && popup->openOn(parent, PopupZ::kResult), "lose", "loss popup")) return;
  // Nothing would answer over the lost level: the map, behind the curtain, as the loss popup's map button leads.
  LevelScene::gameLose = true;
  JumpScene::leaveTo(&LevelScene::createScene);
}

void openRate(int stars, int score) {
  RateLayer* popup = RateLayer::create();
  // Tested on its own, unlike in the win openers, because setScore is called before openOn and
  // needs a live popup.
  if (popup == nullptr) {
    opened(false, withScore("rate", stars, score), "rating prompt");
    return;
  }
  // The score is set before the prompt is added, the reverse of openWin's order.
  popup->setScore(stars, score);
  opened(popup->openOn(engine::Director::instance().getRunningScene(), PopupZ::kResult),
         withScore("rate", stars, score), "rating prompt");
}

void openBoosterPurchase(engine::Node* parent, int booster) {
  PropLayer* popup = PropLayer::create();
  if (!opened(popup != nullptr && popup->openOn(parent, kBoosterPurchaseZ), "prop(" + std::to_string(booster) + ")",
              "booster purchase popup"))
    return;
  // The booster is handed over after openOn, so the popup is already on its parent when setTools
  // runs.
  popup->setTools(booster);
}

void openCoinShop() { metapopups::openCoinShop(GameScene::vorpleScene, PopupZ::kPopup, engine::kInvalidTag); }

void openSettings(engine::Node* parent) { metapopups::openSettings(parent); }

void showEventMap() { metapopups::showEventMap(); }

// The reference follows the live record: the next opener or forget() changes what it reads, so
// copy the text to keep it.
const std::string& lastOpened() { return last(); }

const std::string& wanted() { return wantedText(); }

void forget() {
  // Clearing empties the strings in place, so references handed out earlier stay valid and read
  // "".
  last().clear();
  wantedText().clear();
}

}  // namespace levelpopups
