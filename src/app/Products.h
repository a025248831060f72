// The consumable products the store sells, by the index that identifies them to the Java side and to the screen
// that bought them. The offer popups look a pack's contents up by its name.
#pragma once

#include <string>

namespace products {

// The lives pack: 5 lives and 500 coins.
constexpr int productLivesPack = 12;

// The revive pack offered when a level runs out of moves for the third time.
constexpr int productRevivePack = 19;

// One past the highest product index.
constexpr int kProductCount = 20;

// The name of product `index` ("none" for 0), or "" for an index that names no product.
const std::string& productName(int index);

// True for an index that can be bought (1 to 16 and 19); a purchase answer for any other index is refused.
bool isKnownProduct(int index);

}  // namespace products
