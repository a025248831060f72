// The coin shop's plain rules: the six coin packs and the six offer packs it sells, which rows of its two pages
// show and what they sell once the one-time offers are bought, how its layout fits a narrow window, and the
// texts of its reward icons. Pure functions over values; the popup (ShopLayer*.cpp) plays them.
#pragma once

#include <array>
#include <string>

#include "popups/meta/OfferRules.h"

namespace shoprules {

// ---- the coin packs ----

constexpr int kPackCount = 6;
// The coins of products 1 to 6; pack i (0-based) is product i + 1.
constexpr std::array<int, kPackCount> coinPackAmounts = {250, 1450, 5750, 6170, 14750, 31250};
// The positions of the packs the first page sells.
constexpr std::array<int, 3> kFirstPagePacks = {0, 1, 3};

// The product of pack `position` (0..5): position + 1.
constexpr int packProduct(int position) { return position + 1; }
// True for the products of the coin packs, 1 to 6.
constexpr bool isCoinPack(int product) { return product >= 1 && product <= kPackCount; }
// The coins of coin-pack product `product`; 0 for any other product.
int packCoins(int product);
// The row of pack `position` in both pages: "diban_<coins>".
std::string packRow(int position);
// The picture (a sheet frame) of the coin pack of `product`: "shop/jinbi1.png" for the first pack, else
// "shop/jinbi4.png".
const char* packPicture(int product);

// ---- the offer packs ----

constexpr int kOfferCount = 6;
// The product each position of the full list sells; its product name (products::productName) names the row and
// the pack entry of the reward table.
constexpr std::array<int, kOfferCount> offerProducts = {7, 8, 13, 15, 14, 16};
// True for the products of the offer packs.
bool isOfferPack(int product);

// What a first-page offer row shows and sells.
struct FirstPageOffer {
  int product = 0;
  std::string name;       // the product's name: the user event sent with the tap
  bool replaced = false;  // the row shows its successor's look (see Replacement)
};
// The first-page offer at `position` (0: the "Super_Sale" row, 1: the "Special_Sale" row) once the offers stand
// as `bought`: product 13 "Treasure_Sale" in place of 7 once the Super Sale is bought, 15 "Champion_Sale" in
// place of 8 once the Special Sale is. Any other position sells nothing (product 0).
FirstPageOffer firstPageOffer(int position, offers::Bought bought);

// The successor's look of a replaced first-page row: the row's picture (a file), its "zhekou" child's frame, and
// the frames of two children of its "Button_pay".
struct Replacement {
  const char* rowPicture = nullptr;
  const char* discount = nullptr;
  std::array<const char*, 2> priceChildren = {nullptr, nullptr};
  std::array<const char*, 2> priceFrames = {nullptr, nullptr};
};
// The look of first-page row `position` (0 or 1) once replaced; all null for any other position.
Replacement replacementFor(int position);

// The full list's offer rows once the offers stand as `bought`.
struct FullList {
  std::array<bool, kOfferCount> shown = {true, true, true, true, true, true};
  float containerLower = 0;  // points the inner container loses in height
  float superMoveDown = 0;   // points the "Super_Sale" row moves down, into the Special Sale's place
};
// Each bought one-time offer hides its row and takes 330 off the container; with only the Special Sale bought the
// Super Sale row moves 330 down into its place.
FullList fullList(offers::Bought bought);
// The height each row of a hidden one-time offer takes from the full list, points.
constexpr float kOfferRowHeight = 330;

// ---- the reward icons of an offer pack ----

// The icon (a sheet frame) of reward key `key` (an index into rewards::packRewardKeys); null outside 0..7.
const char* rewardIcon(int key);
// The text under reward icon `key` with `value`: the whole hours "%d:00:00" for the unlimited lives (key 1),
// else "x<value>".
std::string rewardIconText(int key, int value);
// Seconds between the icons of one pack.
constexpr float kIconInterval = 1.4f;

// ---- the fit on a narrow window ----

// The layout's scale and shifts on a window `width` points wide: below 720 the root is scaled by width / 720 and
// moved up by (1 - width / 720) x 640, and "Button_more" moved down by (1 - width / 720) x 1280; else nothing.
struct Fit {
  float scale = 1;
  float rootUp = 0;
  float moreDown = 0;
};
Fit fitFor(float width);

}  // namespace shoprules
