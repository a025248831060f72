// The openers of the map's and the title's popups still to come; see MetaPopups.h.
#include "popups/meta/MetaPopups.h"

#include "popups/level/LevelPopups.h"

namespace metapopups {

void openPreLevel(engine::Node* parent) { levelpopups::openPreLevel(parent); }

void openCoinShop(engine::Node* /*parent*/, int /*tag*/) { levelpopups::openCoinShop(); }

void openSuperSale(engine::Node* /*parent*/, int /*z*/, int /*tag*/) {
  levelpopups::recordOpened("super_sale", "Super Sale offer");
}

void openSpecialSale(engine::Node* /*parent*/, int /*z*/, int /*tag*/) {
  levelpopups::recordOpened("special_sale", "Special Sale offer");
}

void openLives(engine::Node* /*parent*/, bool pack) {
  levelpopups::recordOpened(pack ? "lives_pack" : "lives", pack ? "lives pack" : "lives popup");
}

void openDaily(engine::Node* /*parent*/) { levelpopups::recordOpened("daily", "daily reward"); }

void openSettings(engine::Node* parent) { levelpopups::openSettings(parent); }

void openAccountLink(engine::Node* /*parent*/) { levelpopups::recordOpened("account_link", "account link dialog"); }

}  // namespace metapopups
