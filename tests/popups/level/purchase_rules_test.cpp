// The booster purchase popup's rules in tables: prices by form, booster and amount, the spend names, the gift
// packs, the price pictures and the coin counter's steps.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "popups/level/PropRules.h"

namespace {

using proprules::Form;

// An offer is the combination of form, booster and amount: three at once exist for the pre-level
// form alone, and two at once or a booster outside 0..2 give an empty result, not a price of 0.
TEST(PurchaseRules, PricesByFormBoosterAndAmountAndNoneForAnOfferThatDoesNotExist) {
  struct Case {
    Form form;
    int tool;
    int amount;
    int price;  // -1: no such offer
  };
  const Case cases[] = {
      {Form::InLevel, 0, 1, 250},   {Form::InLevel, 1, 1, 350},   {Form::InLevel, 2, 1, 500},
      {Form::PreLevel, 0, 1, 150},  {Form::PreLevel, 1, 1, 250},  {Form::PreLevel, 2, 1, 350},
      {Form::PreLevel, 0, 3, 400},  {Form::PreLevel, 1, 3, 630},  {Form::PreLevel, 2, 3, 850},
      {Form::InLevel, 0, 3, -1},    {Form::PreLevel, 0, 2, -1},   {Form::InLevel, 3, 1, -1},
      {Form::PreLevel, -1, 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.form == Form::InLevel ? "in-level " : "pre-level ") + std::to_string(c.tool) + " x" +
                 std::to_string(c.amount));
    const std::optional<int> price = proprules::price(c.form, c.tool, c.amount);
    // The table's -1 becomes "no value expected" here and is never compared with a price.
    EXPECT_EQ(price.has_value(), c.price >= 0);
    // EXPECT_EQ lets the test go on after a failure, and reading an empty optional is undefined,
    // hence the guard.
    if (price) {
      EXPECT_EQ(*price, c.price);
    }
  }
}

TEST(PurchaseRules, SpendNamesAndGiftPackProductsByBooster) {
  struct Case {
    int tool;
    const char* inLevel;
    const char* preLevel;
    int product;
  };
  // Names count from 1, and the gift pack product is the booster index plus 9: booster 2 is item3
  // and product 11. Product 0 stands for no pack.
  const Case cases[] = {{0, "item1", "out-item1", 9},
                        {1, "item2", "out-item2", 10},
                        {2, "item3", "out-item3", 11},
                        {3, "", "", 0},
                        {-1, "", "", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    // EXPECT_STREQ tells a null pointer from "", so an unknown booster must give an empty string
    // that callers can use as it is.
    EXPECT_STREQ(proprules::spendName(Form::InLevel, c.tool), c.inLevel);
    EXPECT_STREQ(proprules::spendName(Form::PreLevel, c.tool), c.preLevel);
    EXPECT_EQ(proprules::giftPackProduct(c.tool), c.product);
    // Ties the two functions together: a booster is valid exactly when it has a gift pack product,
    // so a new booster needs both.
    EXPECT_EQ(proprules::validTool(c.tool), c.product != 0);
  }
}

TEST(PurchaseRules, GiftPacksHoldSevenOfTheirBoosterCoinsAndAnHourOfLivesAndOtherProductsNothing) {
  struct Case {
    int product;
    int booster;  // -1: no pack
    int coins;
    const char* icon;
  };
  // Products 8 and 12 are the direct neighbours of the range 9..11. INT_MIN is there because
  // subtracting 9 from it to get a booster index would overflow.
  const Case cases[] = {{9, 0, 1200, "play/tool_1.png"},
                        {10, 1, 1500, "play/tool_2.png"},
                        {11, 2, 2000, "play/tool_3.png"},
                        {8, -1, 0, ""},
                        {12, -1, 0, ""},
                        {1, -1, 0, ""},
                        {INT_MIN, -1, 0, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.product);
    const std::optional<proprules::GiftPack> pack = proprules::giftPack(c.product);
    // The assertion stops the test on a mismatch, so after the next line the pack can be read
    // without another check.
    ASSERT_EQ(pack.has_value(), c.booster >= 0);
    if (!pack) continue;
    EXPECT_EQ(pack->booster, c.booster);
    EXPECT_EQ(pack->boosterAmount, 7);
    EXPECT_EQ(pack->coins, c.coins);
    EXPECT_EQ(pack->livesSeconds, 3600);
    EXPECT_STREQ(pack->icon, c.icon);
  }
  // Whole hours, written as h:mm:ss: 7200 / 3600 gives 2, with minutes and seconds padded to two
  // digits.
  EXPECT_EQ(proprules::hoursText(3600), "1:00:00");
  EXPECT_EQ(proprules::hoursText(7200), "2:00:00");
}

TEST(PurchaseRules, PriceArtByFormAndBoosterWithTheLayoutsOwnForBoosterZero) {
  struct Case {
    Form form;
    int tool;
    proprules::PriceArt art;
  };
  // A null name means that the layout's own picture stays. Booster 0 therefore has no names in
  // either form, an unknown booster gets the same empty set, and the pre-level form replaces no
  // title for any booster.
  const Case cases[] = {
      {Form::InLevel, 0, {}},
      {Form::InLevel, 1,
       {"prop/350.png", "prop/9.99.png", "prop/30off.png", "prop/libao2.png", "prop/16.png", "prop/biaoti2.png"}},
      {Form::InLevel, 2,
       {"prop/500.png", "prop/11.99.png", "prop/40off.png", "prop/libao3.png", "prop/19.2.png", "prop/biaoti3.png"}},
      {Form::PreLevel, 0, {}},
      {Form::PreLevel, 1,
       {"prop/out_250.png", "prop/630.png", "prop/15off.png", "prop/out_libao_2.png", "prop/750.png", nullptr}},
      {Form::PreLevel, 2,
       {"prop/out_350.png", "prop/850.png", "prop/20off.png", "prop/out_libao_3.png", "prop/1050.png", nullptr}},
      {Form::InLevel, 3, {}},
  };
  const auto text = [](const char* name) { return std::string(name != nullptr ? name : "(layout's)"); };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.form == Form::InLevel ? "in-level " : "pre-level ") + std::to_string(c.tool));
    const proprules::PriceArt art = proprules::priceArt(c.form, c.tool);
    EXPECT_EQ(text(art.buyOne), text(c.art.buyOne));
    EXPECT_EQ(text(art.buyPack), text(c.art.buyPack));
    EXPECT_EQ(text(art.packBadge), text(c.art.packBadge));
    EXPECT_EQ(text(art.pack), text(c.art.pack));
    EXPECT_EQ(text(art.buyPackBadge), text(c.art.buyPackBadge));
    EXPECT_EQ(text(art.title), text(c.art.title));
  }
}

TEST(PurchaseRules, TheCoinCounterFallsBy5RisesByTheGapsStepAndNeverRisesPastTheWallet) {
  struct Case {
    int shown;
    int coins;
    int next;
  };
  // The step depends on the gap, coins minus shown. Rising, a gap above 10000 adds 5000, above
  // 1000 adds 500, above 100 adds 50, above 10 adds 5, and otherwise 1; each step is smaller than
  // the gaps that select it, so the counter can't rise past the wallet. Falling always takes 5,
  // except at the lower end of int.
  const Case cases[] = {
      {100, 100, 100},    // equal: stays
      {100, 90, 95},      // down by 5
      {100, 95, 95},      // down by 5, onto the wallet
      {100, 97, 95},      // down by 5 also past the wallet: the counter climbs back
      {95, 97, 96},       // and climbs back one by one
      {4, 1, -1},         // past the wallet, below 0
      {0, 10001, 5000},   // gap above 10000
      {0, 10000, 500},    // exactly 10000 takes the next step
      {0, 1001, 500},     // above 1000
      {0, 1000, 50},      // exactly 1000
      {0, 101, 50},       // above 100
      {0, 100, 5},        // exactly 100
      {0, 11, 5},         // above 10
      {0, 10, 1},         // 10 or less: one by one
      {9, 10, 10},        // the last one
      {INT_MAX - 3, INT_MAX, INT_MAX - 2},
      {INT_MIN + 2, INT_MAX, INT_MIN + 5002},
      {INT_MAX, INT_MIN, INT_MAX - 5},
      {INT_MIN + 2, INT_MIN, INT_MIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.shown) + " -> " + std::to_string(c.coins));
    // The last rows guard the int range. From INT_MIN + 2 to INT_MAX the gap is 4294967293, too
    // large for an int, yet the step must still be 5000. From INT_MIN + 2 down to INT_MIN a full
    // step of 5 would overflow, so the result stops at INT_MIN.
    EXPECT_EQ(proprules::shownCoinsStep(c.shown, c.coins), c.next);
  }
}

}  // namespace
