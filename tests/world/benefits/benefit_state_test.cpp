/*
 * Checks how benefits are summed, applied to pay and written out. Single benefits are added by
 * hand in the first test; in the second they are recounted from what the player owns, with a table
 * of one set put in place of the real one. The last test formats values in two device languages.
 */
#include "world/benefits/benefit_state.h"

#include <climits>

#include "core/player/player_test.h"
#include "core/player/user_set_package_loader.h"
#include "shop/interiors/interior_catalogue.h"
#include "shop/set_packages/set_package_catalogue.h"

using enum BenefitType;
using Benefits = PlayerTest;

TEST_F(Benefits, PayIsAddedToThenMultipliedInSinglePrecision) {
  BenefitState state;
  state.Add({multi_pay_tip, "5"});
  // In single precision 1.05 is slightly less than 1.05, so 100 times it comes to 104.99999, which
  // is cut to 104.
  EXPECT_EQ(state.GetGoldWithBenefit(100), 104);

  state = {};
  for (const BenefitData& benefit : {BenefitData{add_pay_tip, "10"},
                                     {multi_pay_tip, "50"},
                                     {add_min_per_gold, "3"},
                                     {add_min_per_gold, "3"},
                                     {multi_min_per_gold, "20"}}) {
    state.Add(benefit);
  }
  // The fixed part comes first: (100 + 10) * 1.5 = 165. The other way round it would be 160.
  EXPECT_EQ(state.GetGoldWithBenefit(100), 165);
  // A sum past the int range stops at the largest int.
  EXPECT_EQ(state.GetGoldWithBenefit(INT_MAX), INT_MAX);
  // (3 + 3) * 1.2 = 7.2, cut to 7.
  EXPECT_EQ(state.GetMinPerGoldValue(), 7);
}

TEST_F(Benefits, ASetCountsOnceCompleteAndTheExpertsShareSurvivesARecount) {
  // Types and values are paired by their place between the slashes: 300 for the garden's tips, 50
  // for cm_make_spd.
  UseTable("SetPackageData", R"([{"key": "night_sea", "productKey": "set_night_sea",
      "benefitTypes": "max_tip_capacity_garden/cm_make_spd", "benefitValues": "300/50"}])");
  Load();
  BenefitState state;
  // Set by hand and not part of what is owned; autoAccept() at the end shows that the recounts
  // left it alone.
  state.expertMultiAutoOrderValue = 1;
  state.SumOwnedBenefits();
  const int firstPay = state.addPrice;
  EXPECT_EQ(state.GetMaxTipCapacity(FacilityType::garden), 0);

  UserSetPackageLoader::Instance().PurchaseSet(SetPackageKey::night_sea);
  state.SumOwnedBenefits();
  // Counted twice on purpose: each count must start afresh, or the garden would hold 600.
  state.SumOwnedBenefits();
  // The set's own row gives no pay, so the rise comes from what else the purchase brought.
  EXPECT_GT(state.addPrice, firstPay);
  EXPECT_EQ(state.GetMaxTipCapacity(FacilityType::garden), 300);
  EXPECT_EQ(state.multiCmMakeSpd, 1);
  EXPECT_TRUE(state.autoAccept());
}

TEST_F(Benefits, AreWrittenAsTheirKindAsksWithTheDevicesDecimalSeparator) {
  const struct {
    BenefitData benefit;
    const char* english;
    const char* vietnamese;
  } cases[] = {{{add_pay_tip, "5"}, "+5", "+5"},
               {{add_min_per_gold, "2.5"}, "+2.5", "+2,5"},
               {{multi_pay_tip, "12.5"}, "12.5%", "12,5%"},
               {{cm_make_spd, "30"}, "30%", "30%"},
               {{max_tip_capacity, "150000"}, "1.5a", "1,5a"}};
  for (const auto& c : cases) EXPECT_EQ(c.benefit.GetValueToString(), c.english);
  Options().deviceLanguage = "vietnamese";
  Restart();
  // The same values are formatted again, so the separator must be looked up at each call.
  for (const auto& c : cases) EXPECT_EQ(c.benefit.GetValueToString(), c.vietnamese);
}
