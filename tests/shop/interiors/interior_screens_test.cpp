/*
 * Works the furnishing screens as a player would: pick a slot, buy or set up an offer, answer the
 * question, then close the screens and look at the café. Purchases are checked in three places:
 * the purse, the loader of owned pieces, and the piece standing in its slot. The fixture gives the
 * same purse to every test, so expected balances are written as kGold less the price.
 */
#include "characters/customers/cafe_test.h"
#include "core/player/user.h"
#include "core/player/user_interior_loader.h"
#include "engine/scene/node.h"
#include "shop/interiors/interior_catalogue.h"
#include "shop/interiors/interior_info_mgr.h"
#include "world/facilities/facility_catalogue.h"
#include "world/furniture/interior.h"
#include "world/furniture/interior_place.h"

namespace {

/// A rich player of level 7.
class InteriorScreensTest : public CafeTest {
 protected:
  static constexpr int kGold = 100000;

  // The first run creates a save, the kill ends it, and the second run loads the changed number.
  // Gold is set last, on the loaded player, or the start would replace it.
  void SetUp() override {
    Play("start-settled\n kill\n set tc_udf int 290\n start-settled");
    Purse() = kGold;
  }

  static int& Purse() { return User::Instance().userData.gold; }
  // The slot must already hold a piece, because curInterior is dereferenced unchecked.
  static const BaseInterior& Standing(InteriorPlaceType slot) {
    return *Cafe().GetInteriorPlace(slot)->curInterior;
  }
};

TEST_F(InteriorScreensTest, ABetterTableSendsItsDinerAwayBringsAChairAndBounces) {
  const Customer& diner = Invite("rabbit");
  ASSERT_TRUE(Reaches(diner, CustomerState::havingMeal));
  Play(R"(tap InteriorBtn
          tap Slot_table_0
          tap Offer_table_mint/BuyBtn
          tap YesBtn
          tap OkBtn
          until-tappable UnlockOkBtn 2
          tap UnlockOkBtn
          expect Offer_table_mint/Seats 2
          expect ChairNote/Unlocked
          tap InteriorInfoCanvas/Window/CloseBtn)");
  EXPECT_EQ(Purse(), kGold - 630);
  EXPECT_EQ(Cafe().GetTakePlaces().size(), 2u);

  // Fetched after the purchase, because the node belongs to the piece that now stands there.
  const Node& table = Standing(InteriorPlaceType::table_0).GetNode();
  const auto bounces = [&] { return table.Scale().x > 1; };
  // The bounce is held back while the screen covers the café: half a second passes without it, and
  // closing the canvas sets it off.
  EXPECT_FALSE(RunUntil(bounces, 0.5));
  Play("tap InteriorCanvas/Window/CloseBtn");
  EXPECT_TRUE(RunUntil(bounces, 0.5));

  EXPECT_TRUE(IsGoneSoon(diner));
  EXPECT_TRUE(OnTheFloor().empty());
  // The former table is still owned, so setting it up again costs nothing and the purse stays 630
  // down.
  Play("tap InteriorBtn\n tap Slot_table_0\n tap Offer_table_rustic/SetUpBtn");
  EXPECT_EQ(Standing(InteriorPlaceType::table_0).interiorData->key, "table_rustic");
  EXPECT_EQ(Purse(), kGold - 630);
}

TEST_F(InteriorScreensTest, AYesThatComesTooLateNeitherChargesNorGrants) {
  UserInteriorLoader& owned = UserInteriorLoader::Instance();
  const auto& offer =
      *InteriorLoader::Instance().GetInteriorProductData(InteriorPlaceType::table_1, 0);
  Play("tap InteriorBtn\n tap Slot_table_1\n tap Offer_table_rustic/BuyBtn");
  // The balance drops between the question and the answer, so the check made when the question
  // opened no longer holds.
  Purse() = 1;
  Play("tap YesBtn\n tap LackCurrencyPopup/Window/CloseBtn");
  EXPECT_FALSE(owned.CheckOwnInterior(offer));
  EXPECT_EQ(Purse(), 1);

  Purse() = kGold;
  Play("tap Offer_table_rustic/BuyBtn");
  // Granting the piece behind the open question makes the Yes a second purchase of something
  // owned, which must not be charged.
  owned.AddUserInterior(offer);
  Play("tap YesBtn");
  EXPECT_EQ(Purse(), kGold);
}

TEST_F(InteriorScreensTest, TheGardenIsBoughtOnceAndThenFurnished) {
  Play("tap InteriorBtn\n tap Tab_garden\n expect-no GardenCondition\n tap ForSale/BuyGardenBtn");
  EXPECT_EQ(Purse(), kGold - 50000);
  // Two unlock windows follow one another before the button can be tapped again. The screen then
  // comes back on the garden's tab, without its buy button.
  Play(R"(expect-no InteriorCanvas
          until-tappable UnlockOkBtn 5
          tap UnlockOkBtn
          until-tappable UnlockOkBtn 5
          tap UnlockOkBtn
          until-tappable InteriorBtn 5
          tap InteriorBtn
          expect Tab_garden/Selected
          expect-no ForSale/BuyGardenBtn
          tap Slot_g_cm
          tap Offer_g_cm_rustic/BuyBtn
          tap YesBtn
          expect g_cm/g_cm_rustic
          tap OkBtn
          tap InteriorInfoCanvas/Window/CloseBtn)");

  // A piece for the other facility stands there on arrival.
  Play(R"(tap Tab_bakery
          tap Slot_tipcase
          tap Offer_tipcase_rustic/BuyBtn
          tap YesBtn
          tap OkBtn
          tap InteriorInfoCanvas/Window/CloseBtn
          tap InteriorCanvas/Window/CloseBtn
          tap BakeryBtn
          until-tappable BakeryTip 3)");
}

TEST_F(InteriorScreensTest, EveryOfferIsListedAtItsSlotUnderItsName) {
  InteriorInfoMgr& info = *InteriorInfoMgr::Instance();
  for (const InteriorPlaceType slot : EnumValues<InteriorPlaceType>()) {
    for (const auto* offer : InteriorLoader::Instance().GetInteriorProductDatas(slot)) {
      // The place is looked up by the offer's own facility together with the slot, so both must
      // agree for the offer to be listed there.
      info.OpenInteriorInfo(
          *FacilityLoader::Instance().GetInteriorPlaceData(offer->facilityType, slot), offer);
      Play(fmt::format("expect Offer_{}/Selected", offer->interiorKey));
      EXPECT_NE(offer->GetName(), "") << offer->interiorKey;
    }
  }
}

}  // namespace
