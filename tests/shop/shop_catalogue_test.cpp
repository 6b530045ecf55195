/*
 * Tests the tables and rules behind the shop without opening its screens. A price answers whether
 * the balance covers it and then takes it, an offer's text is resolved to a place, a chair's
 * unlock is kept in the save, and product rows that could not be granted are dropped while
 * loading. Tests that touch the player's balance or save call Load first.
 */
#include "core/player/player_test.h"
#include "core/player/user_interior_loader.h"
#include "core/save/save_loader.h"
#include "shop/interiors/interior_catalogue.h"
#include "shop/prices/price_data.h"
#include "shop/products/product_catalogue.h"

using ShopCatalogue = PlayerTest;

TEST_F(ShopCatalogue, APriceIsTakenOnlyWhenTheBalanceCoversIt) {
  Load();
  // A reference, so it follows the balance, while start keeps the opening amount.
  const int& gold = User::Instance().userData.gold;
  const int start = gold;
  // Covers one coin too many, a price that is no number, a negative one, crystals the player
  // lacks, and two currencies that cannot be paid this way.
  const PriceData unpayable[] = {{Currency::gold, start + 1}, {Currency::gold, "lots"},
                                 {Currency::gold, -5},        {Currency::crystal, 1},
                                 {Currency::daily_reward, 1}, {Currency::set_package, "night_sea"}};
  for (const PriceData& price : unpayable) {
    EXPECT_FALSE(price.CanPay()) << price.value;
    // Spent in spite of the refusal: the balances checked below must not have moved.
    price.Spend("shop", "thing");
  }
  const PriceData ad(Currency::ad, 3);
  EXPECT_TRUE(ad.CanPay());
  ad.Spend("shop", "thing");
  EXPECT_EQ(gold, start);
  EXPECT_EQ(User::Instance().userData.crystal, 0);

  // A price equal to the balance is still covered and leaves exactly 0.
  PriceData(Currency::gold, start).Spend("shop", "thing");
  EXPECT_EQ(gold, 0);
}

TEST_F(ShopCatalogue, AnOffersNameMayHoldASlotOrAKind) {
  // The middle part may name a slot (table_3) or a kind (table, which gives its first slot,
  // table_0). An unknown middle falls back on the piece's own kind, but a slot that does not fit
  // the piece gives no offer, nor does an unknown facility.
  const std::pair<const char*, const char*> cases[] = {
      {"bakery-table_3-table_mint", "table_3"},  {"bakery-table-table_mint", "table_0"},
      {"bakery-nonsense-table_mint", "table_0"}, {"garden-g_bench-g_bench_mint", "g_b_0"},
      {"bakery-wall-wall_mint", "wall"},         {"bakery-wall-table_mint", "none"},
      {"attic-wall-wall_mint", "none"},          {"wall_mint", "none"}};
  for (const auto& [info, place] : cases) {
    const InteriorProductData* offer = InteriorLoader::Instance().GetInteriorProductData(info);
    EXPECT_EQ(offer ? NameOf(offer->placeType) : "none", place) << info;
  }
}

TEST_F(ShopCatalogue, AChairUnlocksOnceWhenAllItsConditionsHoldAndStays) {
  Load();
  const ChairUnlockInfo chair{{},
                              InteriorPlaceType::table_2,
                              {{UnlockConditionType::active_function, "shop"},
                               {UnlockConditionType::active_function, "employ"}}};
  SaveLoader& save = SaveLoader::Instance();
  save.SetBool("shop", true);
  // One of the two conditions is met, which is not enough.
  EXPECT_FALSE(chair.CheckChairUnlock());

  save.SetBool("employ", true);
  EXPECT_TRUE(chair.TryUnlock());
  // The first call reports the unlocking; the second finds it done and returns false, so it can be
  // announced once.
  EXPECT_FALSE(chair.TryUnlock());
  EXPECT_TRUE(save.GetBool("CHAIR_UNLOCK_STATE_SAVE_table_2_IDX"));

  // The saved flag outlives its conditions: losing one does not lock the chair again.
  save.SetBool("employ", false);
  EXPECT_TRUE(chair.CheckChairUnlock());
}

// The price is taken before the product is granted, so what could not be granted is a fault of
// its row, said once as the table is read.
TEST_F(ShopCatalogue, AProductOrPackageLineThatCouldNotBeGrantedIsLeftOut) {
  struct Case {
    const char* category;
    const char* value;
    const char* fault;  ///< Empty for a sound row.
  };
  const Case cases[] = {
      {"crystal", "many", "expected a whole number"},
      {"subscription", "sub_invite", "expected a booster and its seconds"},
      {"subscription", "sub_nap-180", "expected a booster and its seconds"},
      {"ingredient", "ing_gold-3", "expected an ingredient of the catalogue"},
      {"all_ingredient", "pastry-3", "expected an ingredient category"},
      {"set_package", "seaside", "expected the name of a set"},
      {"package", "pack_none", "names no package with a sound line"},
      {"crystal", "5", ""},
      {"ingredient", "ing_milk-3", ""},
      {"package", "pack_a", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} {}", c.category, c.value));
    // Everything but the category and value is sound, so a rejected row can be blamed on those
    // two.
    const Json product = Json::Object{{"productKey", "p"},     {"productCategory", c.category},
                                      {"currency", "crystal"}, {"price", "5"},
                                      {"value", c.value},      {"expiration", ""}};
    UseTable("ProductData", Json(Json::Array{product}).Dump());
    // The second line names an unknown ingredient and is dropped. One sound line remains, which is
    // enough for a product to sell pack_a.
    UseTable("PackageInfo", R"([
        {"packageKey": "pack_a", "productCategory": "crystal", "value": "2"},
        {"packageKey": "pack_a", "productCategory": "ingredient", "value": "ing_none-2"}])");
    Load();
    const ProductLoader& products = ProductLoader::Instance();
    EXPECT_TRUE(TakeError("Json/PackageInfo, row 2, value: expected an ingredient"));
    EXPECT_EQ(products.GetPackageInfos("pack_a").size(), 1u);
    // An empty text starts with its terminator, so this is false for the sound rows.
    if (*c.fault) {
      EXPECT_TRUE(TakeError(fmt::format("Json/ProductData, row 1, value: {}", c.fault)));
      EXPECT_EQ(products.GetProductData("p"), nullptr);
    } else {
      EXPECT_NE(products.GetProductData("p"), nullptr);
    }
  }
}
