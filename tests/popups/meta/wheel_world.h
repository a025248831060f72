// The prize wheel's test world: the economy world's bare map with its real wheel button (badge and countdown), the
// play-time counter running, the wheel opened through its opener, and the game times whose draw gives a wanted
// prize (the popup seeds the C library's generator with the game clock).
#pragma once

#include "EconomyWorld.h"

#include "app/GlobalSchedule.h"
#include "app/LifeSystem.h"
#include "app/SpinAnimation.h"
#include "app/TimeRecorder.h"
#include "engine/clock.h"
#include "engine/label.h"
#include "engine/manifest.h"
#include "engine/skeleton.h"
#include "engine/sprite_frames.h"
#include "popups/meta/MetaPopups.h"
#include "popups/meta/SpinLayer.h"
#include "popups/meta/SpinRules.h"
#include "scenes/MapButtonRules.h"
#include "scenes/PopupTags.h"

#include <cstdlib>
#include <ctime>
#include <string>

namespace economytest {

class WheelWorld : public EconomyWorld {
 protected:
  static constexpr double kOpening = 1;       // the opening range and a little more
  static constexpr double kWholeSpin = 11;    // the turn, the display and a coin flight, with room to spare

  void SetUp() override {
    EconomyWorld::SetUp();
    GlobalSchedule::start(1, 0);
    // What the loading scene does on a launch: the pointer's skeleton cached, the day of the first launch stored
    // (else the first data point writes it); and the flying coins' sheet.
    engine::SkeletonInfo info;
    if (engine::AssetManifest::instance().skeleton("zhizhen", info)) {
      SpinAnimation::getInstance()->addSkeletonData("zhizhen", info.atlas, info.skeleton);
    }
    TimeRecorder::recordCurrentDate("new-login-time");
    LifeSystem::getInstance();  // it runs from start-up; the coin shop that too few coins open reads the lives
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("plist/win.plist");
  }

  // Puts `seconds` on the play-time counter (as if played since its last reset).
  static void setPlayed(int seconds) {
    if (GlobalSchedule::m_pSchedule != nullptr) GlobalSchedule::m_pSchedule->playTimes = seconds;
  }
  static void setLastVideoSpin(int day) { store().setInt(mapbuttons::kSpinDateKey, day); }
  static void setCoins(int coins) {
    wallet().coin = coins;
    wallet().SaveData();
  }

  // The map with its wheel button, and the wheel opened on it `opening` s ago (by default after its opening
  // range); null when it did not open.
  SpinLayer* openWheel(double opening = kOpening) {
    LevelScene* scene = showMap();
    scene->initButtonRight();
    if (!metapopups::openPrizeWheel(scene)) return nullptr;
    play(opening);
    return wheelNow();
  }
  SpinLayer* wheelNow() const {
    return map != nullptr ? dynamic_cast<SpinLayer*>(map->getChildByTag(PopupTag::kPrizeWheel)) : nullptr;
  }
  static engine::ui::Widget* widget(const SpinLayer* wheel, const char* name) {
    return wheel->panel != nullptr ? wheel->panel->getChildByName<engine::ui::Widget>(name) : nullptr;
  }
  static engine::Node* child(const engine::Node* node, const char* name) {
    return node != nullptr ? node->getChildByName(name) : nullptr;
  }
  // False for a null node or widget.
  static bool shows(const engine::Node* node) { return node != nullptr && node->isVisible(); }
  static bool takesTouch(const engine::ui::Widget* button) { return button != nullptr && button->isTouchEnabled(); }

  // The map's wheel button: its ready badge and its countdown (the clock holding the countdown label).
  engine::Node* mapBadge() const { return child(map->spinButton, mapbuttons::kSpinBadge); }
  engine::Node* mapClock() const { return map->spinTimeLabel != nullptr ? map->spinTimeLabel->getParent() : nullptr; }

  // The first game time from now whose draw gives `prize`.
  static std::time_t timeDrawing(int prize) {
    const std::time_t from = engine::clock::now();
    for (std::time_t at = from; at < from + 10000; ++at) {
      std::srand(static_cast<unsigned>(at));
      const int first = std::rand();
      const int second = std::rand();
      if (spinrules::draw(first, second).prize == prize) return at;
    }
    ADD_FAILURE() << "no time draws prize " << prize;
    return from;
  }
  // The game clock set so that the next draw gives `prize`.
  static void drawNext(int prize) { engine::clock::set(timeDrawing(prize)); }

  // The wheel's rotation as the pointer reads it.
  static int prizeUnderPointer(const SpinLayer* wheel) {
    return spinrules::prizeUnder(spinrules::lastAngle(wheel->wheel->getRotation()));
  }
};

}  // namespace economytest
