// The openers of the popups still to come; see LevelPopups.h.
#include "popups/level/LevelPopups.h"

#include "engine/log.h"

namespace levelpopups {

namespace {

std::string& last() {
  static std::string opened;
  return opened;
}

std::string withScore(const char* name, int stars, int score) {
  return std::string(name) + "(" + std::to_string(stars) + "," + std::to_string(score) + ")";
}

}  // namespace

void recordOpened(const std::string& what, const char* popup) {
  last() = what;
  engine::log("the %s would open now (%s)", popup, what.c_str());
}

void openWin(engine::Node* /*parent*/, int stars, int score) { recordOpened(withScore("win", stars, score), "win popup"); }

void openLose(engine::Node* /*parent*/) { recordOpened("lose", "loss popup"); }

void openRate(int stars, int score) { recordOpened(withScore("rate", stars, score), "rating prompt"); }

void openBoosterPurchase(engine::Node* /*parent*/, int booster) {
  recordOpened("prop(" + std::to_string(booster) + ")", "booster purchase popup");
}

void openCoinShop() { recordOpened("shop", "coin shop"); }

void openSettings(engine::Node* /*parent*/) { recordOpened("settings", "settings popup"); }

void openEventMap() { recordOpened("carnival", "event map"); }

const std::string& lastOpened() { return last(); }

void forget() { last().clear(); }

}  // namespace levelpopups
