// The openers of the popups still to come; see LevelPopups.h.
#include "popups/level/LevelPopups.h"

#include "engine/log.h"

namespace levelpopups {

namespace {

std::string& last() {
  static std::string opened;
  return opened;
}

void record(const std::string& what, const char* popup) {
  last() = what;
  engine::log("the %s would open now (%s)", popup, what.c_str());
}

std::string withScore(const char* name, int stars, int score) {
  return std::string(name) + "(" + std::to_string(stars) + "," + std::to_string(score) + ")";
}

}  // namespace

void openWin(engine::Node* /*parent*/, int stars, int score) { record(withScore("win", stars, score), "win popup"); }

void openLose(engine::Node* /*parent*/) { record("lose", "loss popup"); }

void openRate(int stars, int score) { record(withScore("rate", stars, score), "rating prompt"); }

void openBoosterPurchase(engine::Node* /*parent*/, int booster) {
  record("prop(" + std::to_string(booster) + ")", "booster purchase popup");
}

void openCoinShop() { record("shop", "coin shop"); }

void openSettings(engine::Node* /*parent*/) { record("settings", "settings popup"); }

void openEventMap() { record("carnival", "event map"); }

const std::string& lastOpened() { return last(); }

void forget() { last().clear(); }

}  // namespace levelpopups
