// Where the player goes after the win popup: its closing frames, then the next level behind the curtain, the map
// behind the curtain, or the next level's pre-level popup over the finished level (the rule: winrules::nextAfterWin);
// the map too when that popup cannot open.
#include "popups/level/WinLayer.h"

#include "engine/kvstore.h"
#include "engine/layer_color.h"
#include "engine/log.h"
#include "engine/widgets.h"
#include "popups/level/LevelPopups.h"
#include "popups/level/PlayLayer.h"
#include "popups/level/WinLayout.h"
#include "popups/level/WinRules.h"
#include "scenes/GameScene.h"
#include "scenes/JumpScene.h"
#include "scenes/LevelScene.h"

namespace {

constexpr std::uint8_t kPreLevelDimOpacity = 100;

}  // namespace

void WinLayer::gotoNext() {
  if (doubleButton_ != nullptr) doubleButton_->setTouchEnabled(false);
  playClosing(winlayout::kCloseFrom, winlayout::kCloseTo, [this] { decideNext(); });
}

void WinLayer::decideNext() {
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  winrules::NextFacts facts;
  facts.wonLevel = LevelScene::curLevel;
  facts.taskTipSeen = store.getBool("task_frist_tip", false);
  facts.firstShowDaily = store.getBool("first-show-daily", true);
  facts.taskProgress = taskProgress_;
  facts.taskGoal = taskGoal_;
  const winrules::Next next = winrules::nextAfterWin(facts);
  engine::log("WinLayer: level %d won; rule %d leads on to level %d", facts.wonLevel, next.rule, next.level);
  LevelScene::curLevel = next.level;
  if (next.playNext != winrules::PlayNext::Keep) LevelScene::playNext = next.playNext == winrules::PlayNext::Set;

  if (next.place == winrules::Place::PreLevel) {
    if (PlayLayer* popup = levelpopups::openPreLevel(GameScene::vorpleScene)) {
      popup->dimLayer->setOpacity(kPreLevelDimOpacity);
      // Last: the parent may hold the popup's only reference.
      removeFromParent();
      return;
    }
    engine::log("WinLayer: no pre-level popup for level %d; the map instead", next.level);
  }

  switch (next.place) {
    case winrules::Place::NextLevel:
      JumpScene::leaveTo(&GameScene::createScene);
      return;
    case winrules::Place::Map:
    case winrules::Place::PreLevel:  // only when its popup could not open
      JumpScene::leaveTo(&LevelScene::createScene);
      return;
  }
}
