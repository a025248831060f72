// The product table; see Products.h.
#include "app/Products.h"

#include <array>

namespace products {

namespace {

// Indices 17 and 18 were never sold; their names stay empty.
const std::array<std::string, kProductCount> kProductNames = {
    "none",          "Coin_250",      "Coin_1450",     "Coin_5750",    "Coin_6170",
    "Coin_14750",    "Coin_31250",    "Super_Sale",    "Special_Sale", "Shaozi_Sale",
    "Chuizi_Sale",   "Caiqiu_Sale",   "Life_Sale",     "Treasure_Sale", "Mega_Sale",
    "Champion_Sale", "Luxury_Sale",   "",              "",             "Fuhuo_Sale",
};

}  // namespace

const std::string& productName(int index) {
  static const std::string kNone;
  if (index < 0 || index >= kProductCount) return kNone;
  return kProductNames[static_cast<size_t>(index)];
}

bool isKnownProduct(int index) { return index > 0 && !productName(index).empty(); }

}  // namespace products
