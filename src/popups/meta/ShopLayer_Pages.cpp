// The coin shop's offer rows on both pages as the one-time offers' keys stand: a bought Super Sale or Special Sale
// shows its successor's look on the first page and leaves the full list, which closes up behind it. Laid out from
// what the layout had, so that laying out again after a purchase lands where a fresh shop would. See ShopLayer.h.
#include "popups/meta/ShopLayer.h"

#include "app/Products.h"
#include "engine/scroll_view.h"
#include "engine/sprite.h"
#include "popups/meta/OfferRules.h"
#include "popups/meta/ShopLayerParts.h"
#include "popups/meta/ShopRules.h"

#include <cstddef>

namespace {

void showPicture(engine::Node* node, const char* picture) {
  if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) sprite->setTexture(picture);
}

}  // namespace

void ShopLayer::showFirstPageOffer(int position) {
  if (firstPage_ == nullptr) return;
  const shoprules::FirstPageOffer offer = shoprules::firstPageOffer(position, offers::bought());
  if (!offer.replaced) return;
  engine::Node* row = firstPage_->findChild(position == 0 ? shopparts::kSuperRow : "Special_Sale");
  if (row == nullptr) return;
  const shoprules::Replacement look = shoprules::replacementFor(position);
  showPicture(row, look.rowPicture);
  showPicture(row->getChildByName(shopparts::kDiscount), look.discount);
  engine::Node* pay = row->getChildByName(shopparts::kPayButton);
  if (pay == nullptr) return;
  for (std::size_t i = 0; i < look.priceChildren.size(); ++i) {
    showPicture(pay->getChildByName(look.priceChildren[i]), look.priceFrames[i]);
  }
}

void ShopLayer::layOutFullList() {
  if (fullList_ == nullptr) return;
  const shoprules::FullList list = shoprules::fullList(offers::bought());
  const engine::Size size = fullList_->getInnerContainerSize();
  fullList_->setInnerContainerSize(engine::Size(size.width, fullListHeight_ - list.containerLower));
  for (std::size_t position = 0; position < shoprules::offerProducts.size(); ++position) {
    engine::Node* row = fullList_->findChild(products::productName(shoprules::offerProducts[position]));
    if (row != nullptr) row->setVisible(list.shown[position]);
  }
  if (engine::Node* super = fullList_->findChild(shopparts::kSuperRow)) {
    super->setPositionY(superRowY_ - list.superMoveDown);
  }
}
