// The booster purchase popup's rules as plain values: what each booster costs in coins in the popup's two forms
// and which counter a purchase raises, the analytics name of each spend, the gift packs bought with money and
// what they hold, the price pictures each booster's form shows, and the steps of the popup's coin counter.
#pragma once

#include <optional>
#include <string>

namespace proprules {

// The popup's two forms: opened by an empty in-level booster button, or by an empty pre-level slot.
enum class Form { InLevel, PreLevel };

// Boosters the popup sells, by index 0..2 (the in-level counters tool0..tool2, or the pre-level slots 0..2 =
// pre-level boosters 1..3).
constexpr int kTools = 3;
// The video offer's coins.
constexpr int kVideoCoins = 30;

// True for a booster index the popup sells (0..2).
bool validTool(int tool);

// The coin price of `amount` boosters `tool` in `form`: in-level one for 250, 350, 500; pre-level one for 150,
// 250, 350 and three for 400, 630, 850. Empty for an offer that does not exist (another amount or tool).
std::optional<int> price(Form form, int tool, int amount);

// The spend's item name sent with the analytics: "item1".."item3" in-level, "out-item1".."out-item3" pre-level;
// "" for a tool outside 0..2.
const char* spendName(Form form, int tool);

// The gift pack product sold with booster `tool` in the in-level form: 9, 10, 11 ("Shaozi_Sale", "Chuizi_Sale",
// "Caiqiu_Sale"); 0 for a tool outside 0..2.
int giftPackProduct(int tool);

// What a gift pack holds.
struct GiftPack {
  int booster = 0;          // the in-level booster raised (product - 9)
  int boosterAmount = 0;    // how many of it
  int coins = 0;            // coins added
  int livesSeconds = 0;     // seconds of unlimited lives
  const char* icon = "";    // the booster's picture in the reward display
};
// The pack of `product`: 9, 10, 11 give 7 of booster 0, 1, 2 with 1200, 1500, 2000 coins and 3600 s of unlimited
// lives; any other product holds nothing (empty).
std::optional<GiftPack> giftPack(int product);

// The reward display's other two pictures and the text under the lives: "%d:00:00" with the whole hours.
constexpr const char* kPackCoinIcon = "shop/jinbi2.png";
constexpr const char* kPackLivesIcon = "level/aixin2.png";
std::string hoursText(int seconds);

// The pictures one booster's form shows in place of the layout's own (which is the art of booster 0). A null
// entry keeps the layout's picture.
struct PriceArt {
  const char* buyOne = nullptr;        // "Button_1", normal and pressed
  const char* buyPack = nullptr;       // "Button_3", normal and pressed (the gift pack, or the three)
  const char* packBadge = nullptr;     // "Sprite" under "libao" / "out_libao"
  const char* pack = nullptr;          // "libao" / "out_libao"
  const char* buyPackBadge = nullptr;  // "Sprite" under "Button_3"
  const char* title = nullptr;         // "biaoti" (in-level only)
};
// The art of `tool` in `form`; every entry null for booster 0 and for a tool outside 0..2.
PriceArt priceArt(Form form, int tool);

// The coin counter's next shown count, one tick of 0.05 s, from `shown` towards the wallet's `coins`: down by 5
// while above it (also when that passes below `coins`: the next ticks climb back); up by scenes::coinStepByOnes,
// never past `coins`.
int shownCoinsStep(int shown, int coins);

}  // namespace proprules
