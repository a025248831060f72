// The coin shop's rules; see ShopRules.h.
#include "popups/meta/ShopRules.h"

#include <algorithm>
#include <cstddef>

#include "app/Products.h"
#include "app/RewardShow.h"
#include "popups/level/PropRules.h"
#include "popups/meta/RewardTable.h"

namespace shoprules {

namespace {

constexpr float kDesignWidth = 720;
constexpr float kDesignHalfHeight = 640;
constexpr float kDesignHeight = 1280;
constexpr int kLivesKey = 1;  // "r_lifetime"

// The index is the reward key, so the order must follow the reward table's keys. If
// kRewardKeyCount grew without a new picture here, the last entries would be null.
constexpr std::array<const char*, rewards::kRewardKeyCount> kRewardIcons = {
    "level/jinbi.png",  "level/aixin2.png",    "play/tool_1.png",     "play/tool_2.png",
    "play/tool_3.png",  "play/out_tool1.png",  "play/out_tool2.png",  "play/out_tool3.png"};

}  // namespace

int packCoins(int product) {
  // Product 4 reads index 3, 6170 coins. The range test guards the index, and callers take 0 to
  // mean "no coin pack".
  return isCoinPack(product) ? coinPackAmounts[static_cast<std::size_t>(product - 1)] : 0;
}

std::string packRow(int position) {
  if (position < 0 || position >= kPackCount) return "";
  // The amount is part of the widget's name: changing one in coinPackAmounts also needs the row
  // renamed in the layout, or payButton won't find it.
  return "diban_" + std::to_string(coinPackAmounts[static_cast<std::size_t>(position)]);
}

const char* packPicture(int product) { return product == 1 ? "shop/jinbi1.png" : "shop/jinbi4.png"; }

bool isOfferPack(int product) {
  return std::find(offerProducts.begin(), offerProducts.end(), product) != offerProducts.end();
}

FirstPageOffer firstPageOffer(int position, offers::Bought bought) {
  FirstPageOffer offer;
  if (position == 0) {
    offer.replaced = bought.super;
    offer.product = bought.super ? 13 : offers::kSuperSaleProduct;
  } else if (position == 1) {
    offer.replaced = bought.easter;
    offer.product = bought.easter ? 15 : offers::kSpecialSaleProduct;
  } else {
    // Leaves before the name lookup, so an unknown position keeps product 0 and an empty name.
    return offer;
  }
  offer.name = products::productName(offer.product);
  return offer;
}

Replacement replacementFor(int position) {
  // The price pairs go by index: the child named "0.99" gets the frame "shop/49.99.png". The child
  // names are only layout keys, not the prices shown.
  if (position == 0) return {"shop/Treasure-Sale.png", "shop/45off.png", {"0.99", "4.20"}, {"shop/49.99.png", "shop/124.png"}};
  if (position == 1) return {"shop/champion.png", "shop/70off.png", {"9.99", "18"}, {"shop/89.99.png", "shop/300.png"}};
  return {};
}

FullList fullList(offers::Bought bought) {
  FullList list;
  // Indices 0 and 1 are products 7 and 8 in offerProducts; reordering that array would hide the
  // wrong rows.
  list.shown[0] = !bought.super;
  list.shown[1] = !bought.easter;
  list.containerLower = kOfferRowHeight * static_cast<float>((bought.super ? 1 : 0) + (bought.easter ? 1 : 0));
  // Only the Special Sale bought: container 330 lower, Super Sale row 330 down. Both bought: 660
  // lower and no move, as the Super Sale row is hidden itself.
  list.superMoveDown = bought.easter && !bought.super ? kOfferRowHeight : 0;
  return list;
}

const char* rewardIcon(int key) {
  if (key < 0 || key >= rewards::kRewardKeyCount) return nullptr;
  return kRewardIcons[static_cast<std::size_t>(key)];
}

std::string rewardIconText(int key, int value) {
  return key == kLivesKey ? proprules::hoursText(value) : rewardshow::amountText(value);
}

Fit fitFor(float width) {
  Fit fit;
  if (width >= kDesignWidth) return fit;
  // A width of 540 gives the factor 0.75: the root goes up 0.25 x 640 = 160 and the button down
  // 0.25 x 1280 = 320.
  const float factor = width / kDesignWidth;
  fit.scale = factor;
  fit.rootUp = (1 - factor) * kDesignHalfHeight;
  fit.moreDown = (1 - factor) * kDesignHeight;
  return fit;
}

}  // namespace shoprules
