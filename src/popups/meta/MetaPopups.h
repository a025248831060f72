// The openers of the popups the map and the title open: the pre-level popup, and those the game does not build
// yet: the coin shop, the offer packs, the lives popup and pack, the daily reward, the settings popup and the account link dialog.
// Each of the latter takes what the popup would take and opens nothing: it logs "the <popup> would open now (<what>)" and records what would
// have opened where the level's openers record theirs (levelpopups::lastOpened). Main thread only.
#pragma once

#include <string>

namespace engine {
class Node;
}

namespace metapopups {

// The pre-level popup of LevelScene::curLevel on `parent` with tag 10000 (levelpopups::openPreLevel).
void openPreLevel(engine::Node* parent);
// The coin shop on `parent` with `tag`: "shop".
void openCoinShop(engine::Node* parent, int tag);
// The Super Sale offer on `parent` at `z` with `tag`: "super_sale".
void openSuperSale(engine::Node* parent, int z, int tag);
// The Special Sale offer on `parent` at `z` with `tag`: "special_sale".
void openSpecialSale(engine::Node* parent, int z, int tag);
// The lives popup, or the lives pack when no life is left: "lives" / "lives_pack".
void openLives(engine::Node* parent, bool pack);
// The daily reward: "daily".
void openDaily(engine::Node* parent);
// The settings popup with tag 10008: "settings".
void openSettings(engine::Node* parent);
// The account link dialog: "account_link".
void openAccountLink(engine::Node* parent);

}  // namespace metapopups
