// The booster purchase popup's rules; see PropRules.h.
#include "popups/level/PropRules.h"

#include "scenes/SceneRules.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <limits>

namespace proprules {

namespace {

// Pack products are numbered consecutively from here: giftPackProduct() adds this to a booster
// index and giftPack() subtracts it, so booster 2 is product 11.
constexpr int kFirstPackProduct = 9;
constexpr int kPackBoosters = 7;
constexpr int kPackLivesSeconds = 3600;
constexpr int kSecondsPerHour = 3600;
constexpr int kCountDownStep = 5;

struct ToolPrices {
  int inLevelOne;
  int preLevelOne;
  int preLevelThree;
};
// Rows are booster indexes. For boosters 1 and 2 the picture names in the art tables below repeat
// these numbers, so a changed price needs its art entry changed too.
constexpr std::array<ToolPrices, kTools> kPrices = {{{250, 150, 400}, {350, 250, 630}, {500, 350, 850}}};

constexpr std::array<const char*, kTools> kInLevelSpends = {"item1", "item2", "item3"};
constexpr std::array<const char*, kTools> kPreLevelSpends = {"out-item1", "out-item2", "out-item3"};

struct PackContents {
  int coins;
  const char* icon;
};
constexpr std::array<PackContents, kTools> kPacks = {
    {{1200, "play/tool_1.png"}, {1500, "play/tool_2.png"}, {2000, "play/tool_3.png"}}};

// Booster 0 keeps the layouts' own art.
constexpr std::array<PriceArt, kTools> kInLevelArt = {{
    {},
    {"prop/350.png", "prop/9.99.png", "prop/30off.png", "prop/libao2.png", "prop/16.png", "prop/biaoti2.png"},
    {"prop/500.png", "prop/11.99.png", "prop/40off.png", "prop/libao3.png", "prop/19.2.png", "prop/biaoti3.png"},
}};
constexpr std::array<PriceArt, kTools> kPreLevelArt = {{
    {},
    {"prop/out_250.png", "prop/630.png", "prop/15off.png", "prop/out_libao_2.png", "prop/750.png", nullptr},
    {"prop/out_350.png", "prop/850.png", "prop/20off.png", "prop/out_libao_3.png", "prop/1050.png", nullptr},
}};

}  // namespace

bool validTool(int tool) { return tool >= 0 && tool < kTools; }

std::optional<int> price(Form form, int tool, int amount) {
  // Checked before the cast below, because a negative index turned into std::size_t would read far
  // outside the table.
  if (!validTool(tool)) return std::nullopt;
  const ToolPrices& prices = kPrices[static_cast<std::size_t>(tool)];
  // In-level sells singles only: booster 0 costs 250 for one, while asking for three gives an
  // empty result.
  if (form == Form::InLevel) {
    if (amount == 1) return prices.inLevelOne;
    return std::nullopt;
  }
  if (amount == 1) return prices.preLevelOne;
  if (amount == 3) return prices.preLevelThree;
  return std::nullopt;
}

const char* spendName(Form form, int tool) {
  if (!validTool(tool)) return "";
  const auto& names = form == Form::InLevel ? kInLevelSpends : kPreLevelSpends;
  return names[static_cast<std::size_t>(tool)];
}

int giftPackProduct(int tool) { return validTool(tool) ? kFirstPackProduct + tool : 0; }

std::optional<GiftPack> giftPack(int product) {
  // The lower bound comes first so that the subtraction cannot overflow for a very negative
  // product; 12 passes it but gives booster 3, which validTool() refuses.
  if (product < kFirstPackProduct || !validTool(product - kFirstPackProduct)) return std::nullopt;
  const int booster = product - kFirstPackProduct;
  const PackContents& contents = kPacks[static_cast<std::size_t>(booster)];
  GiftPack pack;
  pack.booster = booster;
  pack.boosterAmount = kPackBoosters;
  pack.coins = contents.coins;
  pack.livesSeconds = kPackLivesSeconds;
  pack.icon = contents.icon;
  return pack;
}

std::string hoursText(int seconds) {
  char text[24];
  // The division drops any part of an hour, so 3600 and 5400 both give "1:00:00". The buffer has
  // room for the longest int with this suffix.
  std::snprintf(text, sizeof text, "%d:00:00", seconds / kSecondsPerHour);
  return text;
}

PriceArt priceArt(Form form, int tool) {
  if (!validTool(tool)) return PriceArt{};
  return (form == Form::InLevel ? kInLevelArt : kPreLevelArt)[static_cast<std::size_t>(tool)];
}

// With 12 shown and 10 in the wallet the next count is 7, and later ticks rise to 10.
int shownCoinsStep(int shown, int coins) {
  if (shown > coins) {
    // Down by 5 even past the wallet's count: the next ticks climb back to it.
    const long long next = static_cast<long long>(shown) - kCountDownStep;
    // Working in long long keeps the subtraction from overflowing near the smallest int; the
    // result is held at that limit so that it fits the return type.
    return next < std::numeric_limits<int>::min() ? std::numeric_limits<int>::min() : static_cast<int>(next);
  }
  return scenes::coinStepByOnes(shown, coins);
}

}  // namespace proprules
