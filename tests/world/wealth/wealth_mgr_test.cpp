/*
 * Tests the drops of gold and crystal on the bakery floor, from landing and pick-up to the icons
 * that fly to the counters. The purse changes at the moment of a pick-up, while the counter on
 * screen follows as the icons arrive, so the tests check both. Boosters, the limit on drops and
 * the touch marker are covered too. Drops are spawned through the manager, and most tests let them
 * land before tapping.
 */
#include "world/wealth/wealth_mgr.h"

#include "core/player/user.h"
#include "core/player/user_interior_loader.h"
#include "core/player/user_subscription_loader.h"
#include "engine/graphics/animator.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "playtest/hand.h"
#include "shop/boosters/subscription_category.h"
#include "support/game_test.h"
#include "world/benefits/benefit_mgr.h"
#include "world/effects/effect_mgr.h"

namespace {

constexpr int kStartGold = 500;
constexpr Vec2 kAisle{0, -1};

class WealthTest : public GameTest {
 protected:
  void SetUp() override { Play("start-settled"); }

  static WealthMgr& Mgr() { return *WealthMgr::Instance(); }
  static int Purse() { return User::Instance().userData.gold; }
  static void Drop(int value, WealthType type = WealthType::gold) {
    Mgr().SpawnWeatlh(FacilityType::bakery, type, kAisle, value);
  }
  /// Drops gold, lets it land, and moves it to an exact spot.
  Wealth& Lay(int value, Vec2 where) {
    Drop(value);
    const std::vector<Wealth*> drops = Mgr().Drops();
    // The new drop is found as the one still moving, so earlier drops must have landed before Lay
    // is called.
    Wealth& drop = **std::ranges::find(drops, true, &Wealth::moving);
    // The drop has to land first, or its fall would move it away from the exact spot.
    RunSeconds(0.6);
    drop.GetNode().SetPosition(where);
    return drop;
  }
  void Tap(const Wealth& drop) { playtest::TapAt(session, drop.ScreenPosition()); }
  static void Boost(SubscriptionCategory booster) {
    UserSubscriptionLoader::Instance().AddSubscription(booster, 600);
  }
};

TEST_F(WealthTest, ATapTakesTheHeapAndTheCounterClimbsAsTheCoinsArrive) {
  // The 20 lies 0.8 from the tapped 30 and is taken with it, while the 7 is more than 3 away and
  // stays: 30 + 20 = 50.
  Lay(7, {3, -2.6f});
  Lay(20, {0.8f, -1});
  Tap(Lay(30, kAisle));

  EXPECT_EQ(Purse(), kStartGold + 50);
  EXPECT_EQ(Mgr().spawnedWealth(), 1);
  // The purse already holds 550 here, but the counter still reads 500 until the icons arrive.
  Play("expect ValueText/Words/Value +30\n expect-no Multiplier\n expect Gold/Value 500");
  Play("wait 1\n expect Gold/Value 550\n expect-no gold_icon\n expect-no ValueText");
  Play("kill\n start-settled\n expect Gold/Value 550");
}

TEST_F(WealthTest, NothingIsPickedInMidAirOrThroughAWindow) {
  Drop(10);
  Wealth& drop = *Mgr().Drops().front();
  Tap(drop);
  // The drop has landed by now, so the second tap fails because of the open settings window and
  // not because of the fall.
  Play("wait 1\n tap SettingBtn\n wait 0.5");
  Tap(drop);
  EXPECT_EQ(Purse(), kStartGold);
}

TEST_F(WealthTest, AFullFloorLosesTheNextDropUntilAnyoneTakesOne) {
  for (int i = 0; i < WealthMgr::kMaxDrops; ++i) Drop(1);
  Drop(5, WealthType::crystal);
  EXPECT_EQ(Mgr().FindAnyWealth(FacilityType::bakery, WealthType::crystal), nullptr);
  Play("expect Toast");

  // Taking one drop off the floor makes room for the crystal that was refused before.
  Mgr().FindAnyWealth(FacilityType::bakery, WealthType::gold)->ActiveWealth(false);
  Drop(5, WealthType::crystal);
  EXPECT_NE(Mgr().FindAnyWealth(FacilityType::bakery, WealthType::crystal), nullptr);
}

TEST_F(WealthTest, TheDoubleGoldBoosterDoublesThePurseAndSaysSo) {
  Boost(SubscriptionCategory::sub_pick_double_gold);
  Tap(Lay(30, kAisle));
  EXPECT_EQ(Purse(), kStartGold + 60);
  // The text keeps the drop's own value and shows the doubling beside it, though 60 went into the
  // purse.
  Play("expect Words/Value +30\n expect Multiplier X2");
}

TEST_F(WealthTest, TheAutoPickBoosterSweepsTheFloorAndCatchesWhatLandsButNotWhatIsStolen) {
  Lay(1, kAisle);
  Drop(10);
  Drop(100);
  Boost(SubscriptionCategory::sub_auto_gold_pick);
  // The booster takes the landed 1 at once, while the 10 and the 100 are still in the air.
  EXPECT_EQ(Purse(), kStartGold + 1);

  // The newest drop, the 100, is removed before it lands and so must not be paid. The 10 is still
  // caught with a window open, which gives 511.
  Mgr().Drops().back()->ActiveWealth(false);
  Play("tap SettingBtn\n wait 0.6");
  EXPECT_EQ(Purse(), kStartGold + 11);
  Play("expect-no ValueText\n expect Gold/Value 511");
}

TEST_F(WealthTest, ABurstEndsOnTheTrueTotalAndCallsBackEvenWithoutATarget) {
  int calls = 0;
  User::Instance().AddGold(1049, "", "");
  // The effect is for show, so the gold was added before it. Fifty icons of 20 stand for 1000 of
  // the 1049, yet the counter must end on 1549.
  Mgr().ShowWealthUIEffect(WealthType::gold, {540, 960}, 1049, [&] { ++calls; });
  Play("wait 2.5\n expect Gold/Value 1549");
  EXPECT_EQ(calls, 1);

  EffectMgr& effects = *EffectMgr::Instance();
  // Without a destination no crystal icon can fly, but the callback must come and the counter must
  // still be brought up to date.
  effects.RemoveDestination(*effects.GetUIDestination(UIDestinationType::crystal));
  User::Instance().AddCrystal(8, "", "");
  Mgr().ShowWealthUIEffect(WealthType::crystal, {540, 960}, 8, [&] { ++calls; });
  Step(2);
  EXPECT_EQ(calls, 2);
  Play("expect-no crystal_icon\n expect Crystal/Value 8");
}

TEST(WealthBurstTest, SplitsAnAmountIntoAtMostFiftyIcons) {
  // The columns are amount, icons and value per icon. The unit is rounded down, so the icons may
  // stand for less than the amount: 50 times 42949672 is 47 short of INT_MAX.
  const std::tuple<int, int, int> cases[] = {{0, 0, 1},    {10, 10, 1},    {11, 11, 1},
                                             {100, 25, 4}, {1000, 50, 20}, {INT_MAX, 50, 42949672}};
  for (const auto& [amount, count, unit] : cases) {
    EXPECT_EQ(WealthBurst::For(amount).count, count) << amount;
    EXPECT_EQ(WealthBurst::For(amount).unit, unit) << amount;
  }
}

TEST_F(WealthTest, APurchaseRebuildsTheBenefitsAndLeavesTheExpertsShareAlone) {
  BenefitMgr& benefits = *BenefitMgr::Instance();
  // Set by hand in place of an expert, this value must outlive the rebuild that the purchase
  // causes.
  benefits.benefitState.expertMultiAutoOrderValue = 1;
  const int before = benefits.GetMinPerGoldValue();
  UserInteriorLoader::Instance().AddUserInterior(FacilityType::bakery, InteriorPlaceType::tipcase,
                                                 "tipcase_rustic");
  EXPECT_EQ(benefits.GetMinPerGoldValue(), before + 3);
  EXPECT_TRUE(CurrentBenefits().autoAccept());
}

TEST_F(WealthTest, TheTouchMarkerPicksItsDropUpAfterAMoment) {
  Node& node = Scenes::Root().AddChild("Marker");
  auto& marker = node.Add<AutoGoldTouchPanel>();
  // The marker is put together by hand here, and its animator is set before InitPanel runs.
  marker.anim = &node.Add<Animator>();
  marker.InitPanel();

  marker.StartEffect(Lay(30, kAisle));
  // After 0.4 seconds the marker stands on the drop but nothing is paid. By 0.6 the gold is in the
  // purse and the marker is hidden.
  RunSeconds(0.4);
  EXPECT_EQ(node.Position(), kAisle);
  EXPECT_EQ(Purse(), kStartGold);
  RunSeconds(0.2);
  EXPECT_EQ(Purse(), kStartGold + 30);
  EXPECT_FALSE(marker.IsShown());
}

TEST_F(WealthTest, EveryKindHasSomewhereToFlyFromTheStart) {
  // The loop goes over the enum itself, so a new kind without an icon or a destination fails here.
  for (const WealthType type : EnumValues<WealthType>()) {
    Mgr().ShowWealthUIEffect(type, {540, 960}, Action());
    Play("expect " + NameOf(type) + "_icon");
  }
}

}  // namespace
