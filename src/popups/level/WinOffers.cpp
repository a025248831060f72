// The win popups' offers button; see WinOffers.h.
#include "popups/level/WinOffers.h"

#include "app/BaseLayer.h"
#include "engine/kvstore.h"
#include "engine/widgets.h"
#include "popups/level/WinRules.h"
#include "popups/meta/MetaPopups.h"
#include "popups/meta/OfferRules.h"
#include "scenes/GameScene.h"
#include "scenes/LevelScene.h"
#include "scenes/PopupTags.h"

namespace winoffers {

// The level is read once, when the button is armed. WinLayer arms it before setData stores a new
// "maxlevel", so a win that first passes the limit still shows no button; the limit itself counts
// as hidden.
void arm(BaseLayer* popup, engine::ui::Button* button) {
  if (button == nullptr) return;
  if (engine::KeyValueStore::instance().getInt("maxlevel", 1) <= winrules::kLastOfferlessMaxLevel) {
    button->setVisible(false);
    return;
  }
  popup->onTap(button, BaseLayer::Feedback::Plain, [popup] { open(popup); });
}

// Purchases are looked up at each tap, so the offer can change while the popup is open.
void open(BaseLayer* popup) {
  const offers::Bought bought = offers::bought();
  const winrules::Offer offer = winrules::offerFor(bought.super, bought.easter);
  if (offer == winrules::Offer::CoinShop) {
    metapopups::openCoinShop(popup, PopupZ::kPopup, PopupTag::kCoinShop);
    return;
  }
  // The sales open on the scene, not on the popup as the coin shop does; without either scene the
  // tap does nothing.
  engine::Node* scene = LevelScene::myLevelScene != nullptr ? static_cast<engine::Node*>(LevelScene::myLevelScene)
                                                            : static_cast<engine::Node*>(GameScene::vorpleScene);
  if (scene == nullptr) return;
  if (offer == winrules::Offer::SuperSale) {
    metapopups::openSuperSale(scene);
  } else {
    metapopups::openSpecialSale(scene);
  }
}

}  // namespace winoffers
