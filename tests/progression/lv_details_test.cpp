/*
 * Checks the figures in the level details window against staff, menus and benefits set up by each
 * test. ExpectLines opens the window, compares the lines and closes it, so a test can change the
 * state and look again.
 */
#include "core/player/player_test.h"
#include "core/player/user_set_package_loader.h"
#include "progression/levels/lv_mgr.h"
#include "shop/set_packages/set_package_catalogue.h"
#include "world/benefits/benefit_mgr.h"

namespace {

class LvDetails : public PlayerTest {
 protected:
  void SetUp() override { Play("furnish\nstart-settled"); }

  void ExpectLines(std::initializer_list<std::pair<const char*, const char*>> lines) {
    Play("tap StateCanvas/Follow");
    for (const auto& [line, text] : lines) Play(fmt::format("expect {}/Value \"{}\"", line, text));
    // The button may not take taps at once, so this waits for it. Closing leaves the way clear for
    // the next call.
    Play("until-tappable LvInfoCanvas/Window/CloseBtn\ntap LvInfoCanvas/Window/CloseBtn");
  }
};

TEST_F(LvDetails, AveragesRoundHalfToEvenAndCountOnlyWhatIsInUse) {
  // With no waiter set up there is nothing to average, and the lines show 0%.
  ExpectLines({{"waiter/lv_top_tip", "0%"}, {"waiter/lv_average_tip", "0%"}});

  UserEmployeeLoader& staff = UserEmployeeLoader::Instance();
  // The goat is employed but never set up, so it must not enter the average.
  for (const char* key : {"waiter_mouse", "waiter_chick", "waiter_goat"}) staff.Employ(key);
  staff.SetUp("waiter_mouse");  // 6 %
  staff.SetUp("waiter_chick");  // 7 %
  UserMenuLoader& menus = UserMenuLoader::Instance();
  menus.AddMenu("egg_bun");  // 15, beside the loaf's 12.
  menus.GetUserMenuState("egg_bun")->lv = 3;
  // The tips 6 and 7 average 6.5, shown as 6; the prices 19 and 12 average 15.5, shown as 16.
  // Rounding halves up would give 7 for the first, and cutting off would give 15 for the second.
  ExpectLines({{"waiter/lv_top_tip", "7%"},
               {"waiter/lv_average_tip", "6%"},
               {"bakeryMenu/lv_top_price", "<sprite=1>19"},
               {"bakeryMenu/lv_average_price", "<sprite=1>16"},
               {"cafeMenu/lv_top_price", "<sprite=1>22"}});
}

TEST_F(LvDetails, EachBenefitHasItsOwnLineAndForm) {
  BenefitState& benefits = BenefitMgr::Instance()->benefitState;
  benefits.addPrice = 3;
  benefits.addMinPerGold = 40;
  benefits.maxTipCapacityForBakery = 500;
  benefits.maxTipCapacityForGargen = 600;
  benefits.auto_visit_per_min_garden = 1.5f;
  // A multiplier, shown as what it adds: 1.25 becomes 25%.
  benefits.multiCmMakeSpd = 1.25f;
  ExpectLines({{"interior/add_pay_tip", "+3"},
               {"interior/add_min_per_gold", "+40"},
               {"interior/max_tip_capacity", "500"},
               {"garden/max_tip_capacity_garden", "600"},
               {"garden/auto_visit_per_min_garden", "1.5 a minute"},
               {"garden/cm_make_spd", "25%"},
               {"setPackage/add_min_per_gold", "+0"}});

  // The set's 15 appears on its own line, apart from the interior's 40, and the price bonus of 3
  // does not show up as the set's.
  UserSetPackageLoader::Instance().PurchaseSet(SetPackageKey::candy_shop);
  LvMgr::Instance()->OpenLvInfoCanvas();
  Play("expect setPackage/add_min_per_gold/Value +15\nexpect setPackage/add_pay_tip/Value +0");
}

}  // namespace
