#include "core/player/player_test.h"
#include "core/player/user_interior_loader.h"
#include "core/save/save_loader.h"
#include "shop/interiors/interior_catalogue.h"
#include "shop/prices/price_data.h"

using ShopCatalogue = PlayerTest;

TEST_F(ShopCatalogue, APriceIsTakenOnlyWhenTheBalanceCoversIt) {
  Load();
  const int& gold = User::Instance().userData.gold;
  const int start = gold;
  const PriceData unpayable[] = {{Currency::gold, start + 1}, {Currency::gold, "lots"},
                                 {Currency::gold, -5},        {Currency::crystal, 1},
                                 {Currency::daily_reward, 1}, {Currency::set_package, "night_sea"}};
  for (const PriceData& price : unpayable) {
    EXPECT_FALSE(price.CanPay()) << price.value;
    price.Spend("shop", "thing");
  }
  const PriceData ad(Currency::ad, 3);
  EXPECT_TRUE(ad.CanPay());
  ad.Spend("shop", "thing");
  EXPECT_EQ(gold, start);
  EXPECT_EQ(User::Instance().userData.crystal, 0);

  PriceData(Currency::gold, start).Spend("shop", "thing");
  EXPECT_EQ(gold, 0);
}

TEST_F(ShopCatalogue, AnOffersNameMayHoldASlotOrAKind) {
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
  EXPECT_FALSE(chair.CheckChairUnlock());

  save.SetBool("employ", true);
  EXPECT_TRUE(chair.TryUnlock());
  EXPECT_FALSE(chair.TryUnlock());
  EXPECT_TRUE(save.GetBool("CHAIR_UNLOCK_STATE_SAVE_table_2_IDX"));

  save.SetBool("employ", false);
  EXPECT_TRUE(chair.CheckChairUnlock());
}
