// The lives popup's and the lives pack's test world: the economy world with the lives' sheet loaded, lives set
// with no unlimited period running, the wallet set by the test, the popups opened by their openers on the map or
// the level scene, and what their reward displays show.
#pragma once

#include "EconomyWorld.h"
#include "StoreWrites.h"

#include "app/BaseLayer.h"
#include "app/LifeSystem.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/sprite_frames.h"
#include "popups/level/LevelPopups.h"
#include "popups/meta/LibaoLayer.h"
#include "popups/meta/LifeLayer.h"
#include "popups/meta/MetaPopups.h"
#include "scenes/PopupTags.h"

#include <string>

namespace economytest {

class LivesWorld : public EconomyWorld {
 protected:
  // The lives popup's pop-out (0.2 s and its 0.01 s wait) and the pack's closing range (20 frames at 60 a second),
  // with a frame to spare.
  static constexpr double kHide = 0.25;
  static constexpr double kPackClosing = 0.36;
  static constexpr double kOverlayEnd = 3.1;  // the bridge stops waiting for an answer after 3 s

  enum class Where { Map, Level };

  void SetUp() override {
    EconomyWorld::SetUp();
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("plist/life.plist");
    levelpopups::forget();
  }

  // `n` lives, no unlimited period, the singleton made anew from the store (as the game has it from its start).
  static void setLives(int n) {
    LifeSystem::purgeInstance();
    store().setBool("istimeone", true);
    store().setInt("timenow", 0);
    store().setInt("life", n);
    LifeSystem::getInstance();
  }
  static void setCoins(int coins) {
    wallet().coin = coins;
    wallet().SaveData();
  }

  // The map or the level scene made live.
  engine::Node* showScene(Where where) {
    if (where == Where::Map) return showMap();
    return showLevelScene();
  }
  static int tagIn(Where where) { return where == Where::Map ? PopupTag::kLives : engine::kInvalidTag; }

  // The only popup of type T on `parent`, or null (a test failure when there are several).
  template <typename T>
  static T* only(const engine::Node* parent) {
    T* found = nullptr;
    int count = 0;
    for (engine::Node* child : parent->getChildren()) {
      if (auto* popup = dynamic_cast<T*>(child)) {
        found = popup;
        ++count;
      }
    }
    EXPECT_LE(count, 1);
    return found;
  }
  template <typename T>
  static int countOf(const engine::Node* parent) {
    int count = 0;
    for (engine::Node* child : parent->getChildren()) {
      if (dynamic_cast<T*>(child) != nullptr) ++count;
    }
    return count;
  }

  // The popup opened on a new live map or level scene, its opening played.
  LifeLayer* openLives(Where where) {
    engine::Node* scene = showScene(where);
    if (!metapopups::openLivesPopup(scene, tagIn(where))) return nullptr;
    play(1);
    return only<LifeLayer>(scene);
  }
  LibaoLayer* openPack(Where where) {
    engine::Node* scene = showScene(where);
    if (!metapopups::openLivesPack(scene, tagIn(where))) return nullptr;
    play(1);
    return only<LibaoLayer>(scene);
  }

  // A button of a popup's panel.
  static engine::Node* button(const BaseLayer* popup, const char* panel, const char* name) {
    if (popup == nullptr || popup->rootNode == nullptr) return nullptr;
    const engine::Node* holder = popup->rootNode->getChildByName(panel);
    return holder != nullptr ? holder->getChildByName(name) : nullptr;
  }

  // The reward pictures a display shows now on `popup`, as "<picture> <amount>" ("<picture>" without an amount),
  // joined by "|".
  static std::string shown(const engine::Node* popup) {
    std::string all;
    for (engine::Node* child : popup->getChildren()) {
      auto* picture = dynamic_cast<const engine::Sprite*>(child);
      if (picture == nullptr || child->getLocalZOrder() != 21) continue;
      std::string item = picture->pictureName();
      for (engine::Node* under : child->getChildren()) {
        if (auto* amount = dynamic_cast<const engine::Label*>(under)) item += " " + amount->getString();
      }
      all += (all.empty() ? "" : "|") + item;
    }
    return all;
  }

  // The lives and coins as the store holds them after a restart.
  struct Saved {
    int lives;
    int coins;
  };
  Saved savedAfterRestart() {
    save.restart();
    return {LifeSystem::lives(), wallet().coin};
  }
};

}  // namespace economytest
