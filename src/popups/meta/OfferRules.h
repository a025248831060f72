// The two one-time offers, the Super Sale (product 7) and the Special Sale (product 8): the keys that say they were
// bought, which only ever turn true, and what the map's offer button becomes once they are. The coin shop, the
// offer popups, the win popups and the map choose by them. Main thread only.
#pragma once

namespace offers {

constexpr const char* kSuperOfferKey = "super_offer";    // the Super Sale was bought
constexpr const char* kEasterOfferKey = "easter_offer";  // the Special Sale was bought

constexpr int kSuperSaleProduct = 7;
constexpr int kSpecialSaleProduct = 8;

// The map's offer button and the look it takes once only the Super Sale is bought.
constexpr const char* kMapButtonName = "super_btn";
constexpr const char* kSpecialLook = "super/special_btn.png";

struct Bought {
  bool super = false;   // "super_offer"
  bool easter = false;  // "easter_offer"
};
// The keys as the store holds them (default false).
Bought bought();

// Whether `product` may be bought now: a one-time offer neither bought already nor waiting for the answer to an
// earlier purchase of it (a second purchase would pay the bundle twice); every other product.
bool maySell(int product);

// The map's offer button once the offers stand as `bought`: removed when both are bought, in the Special Sale's
// look when only the Super Sale is, else as it is.
enum class MapButton { Keep, SpecialLook, Remove };
MapButton mapButtonFor(Bought bought);

// Brings the live map's offer button (its child "super_btn") to what the stored keys say; nothing without a map or
// the button.
void refreshMapButton();

}  // namespace offers
