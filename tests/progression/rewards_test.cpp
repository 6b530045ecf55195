/*
 * Hands out rewards and checks what is saved, paid and announced. The first tests run on a loaded
 * save with no scene, where a grant must still reach the save. The Rewards fixture plays a settled
 * game, so the windows for unlocks and levels open too. End actions write into a shared list of
 * notes, which shows both whether they ran and in what order.
 */
#include "characters/customers/customer_catalogue.h"
#include "core/player/player_test.h"
#include "core/player/user_lv_loader.h"
#include "core/popups/popup_mgr.h"
#include "engine/scene/scenes.h"
#include "progression/rewards/reward_data.h"
#include "progression/tutorial/tutorial.h"
#include "progression/tutorial/tutorial_mgr.h"
#include "progression/unlocks/unlock_mgr.h"
#include "shop/prices/price_data.h"
#include "world/benefits/benefit_mgr.h"

namespace {

using testing::ElementsAre;

// Takes the same path as a reward in the game. With effect false the reward is given without being
// announced.
void Grant(RewardType type, std::string value, bool effect = true) {
  RewardData{type, std::move(value)}.ReceiveReward({0, 0}, "reward", "test", effect);
}

using RewardsWithoutAScene = PlayerTest;

TEST_F(RewardsWithoutAScene, AreSavedAllTheSame) {
  Load();
  Store().SetBool("shop", true);
  Grant(RewardType::interior, "bakery-table_2-table_rustic");
  Grant(RewardType::special, "special_walrus");
  Grant(RewardType::rude, "rude_raccoon");
  Grant(RewardType::shop_pb_package, "set_candy_shop");
  Grant(RewardType::tutorial, "rude");
  Grant(RewardType::crystal, "7");

  // Loading again reads everything back from the save, so the checks below cannot pass on what is
  // merely in memory. The package and the tutorial have no check of their own; they just have to
  // get through without a scene.
  Load();
  EXPECT_TRUE(UserInteriorLoader::Instance().CheckSetUpInterior(
      FacilityType::bakery, InteriorPlaceType::table_2, "table_rustic"));
  EXPECT_TRUE(UserSpecialCustomerLoader::Instance().CheckOwn("special_walrus"));
  EXPECT_TRUE(UserRudeCustomerLoader::Instance().CheckOwn("rude_raccoon"));
  EXPECT_EQ(Data().crystal, 7);
}

TEST_F(RewardsWithoutAScene, SkipWhatIsMalformedAndSaturateWhatIsHuge) {
  Load();
  for (const RewardType type : {RewardType::gold, RewardType::interior, RewardType::match_game,
                                RewardType::tutorial, RewardType::event_pb_package}) {
    // None of these types can read "lots" as a value. Each has to log an error that names the type
    // and grant nothing, so the gold stays at 500.
    Grant(type, "lots");
    EXPECT_TRUE(TakeError(NameOf(type)));
  }
  EXPECT_EQ(Data().gold, 500);
  // Two billion times the top price is far beyond an int, so the sum has to stop at the limit and
  // not wrap to a negative balance.
  Grant(RewardType::gold_max_menu, "2000000000");
  EXPECT_EQ(Data().gold, std::numeric_limits<int>::max());
}

class Rewards : public PlayerTest {
 protected:
  void SetUp() override { Play("start-settled"); }

  // The note is written when the action is called, not when it is made. The action keeps a pointer
  // to the fixture and must not outlive the test.
  Action Note(std::string what) {
    return [this, what] { notes.push_back(what); };
  }
  static const CustomerData* Kind(const char* key) {
    return CustomerLoader::Instance().GetCustomerData(key);
  }

  std::vector<std::string> notes;
};

TEST_F(Rewards, TopMenuGoldIsPaidWithBenefits) {
  BenefitState& benefits = BenefitMgr::Instance()->benefitState;
  benefits.addPrice = 10;
  benefits.multiPrice = 1.5f;
  const int top = UserMenuLoader::Instance().GetMaxPriceMenu();
  Grant(RewardType::gold_max_menu, "3", false);
  // The added price comes before the multiplier, and each unit is rounded down before the three
  // are summed. With a top price of 21 one unit is 31 * 3 / 2 = 46, so 138 is paid and not 139.
  Play(fmt::format("expect Gold/Value {}", 500 + 3 * ((top + 10) * 3 / 2)));
}

TEST_F(Rewards, OnlyWhatIsNewAndShownIsAnnounced) {
  // The first grant is new but silent, the second is no longer new, and the third names no
  // customer. None of them may open the window.
  Grant(RewardType::customer, "sheep", false);
  Grant(RewardType::customer, "sheep");
  Grant(RewardType::customer, "nobody");
  Play("expect-no UnlockCanvas");
  Grant(RewardType::customer, "pig");
  Play("expect UnlockCanvas/customer");
}

TEST_F(Rewards, AnnouncementsComeInOrderAndEndAsTheyClose) {
  // The second announcement waits behind the first. Each end action runs when its own window is
  // closed, so only "pig" is noted while the chair is shown.
  AnnounceUnlock(Kind("pig"), Note("pig"));
  AnnounceUnlock(InteriorPlaceType::table_0, Note("chair"));
  Play("expect UnlockCanvas/customer\ntap UnlockOkBtn\nexpect UnlockCanvas/chair");
  EXPECT_THAT(notes, ElementsAre("pig"));
  Play("tap UnlockOkBtn\nexpect-no UnlockCanvas");
  EXPECT_THAT(notes, ElementsAre("pig", "chair"));
}

TEST_F(Rewards, OnlyAFacilityKeepsItsEndActionWhenDropped) {
  AnnounceUnlock(Kind("pig"), Note("pig closed"));
  // Closing the canvas from outside, without the OK button, drops the pig's end action but runs
  // the garden's. The extra CloseCanvas shows that it does not run a second time.
  UnlockMgr::Instance()->CloseCanvas();
  AnnounceUnlock(FacilityType::garden, Note("garden closed"));
  UnlockMgr::Instance()->CloseCanvas();
  UnlockMgr::Instance()->CloseCanvas();

  // During a tutorial nothing is announced. A facility's end action still runs, at once, since no
  // window will close to set it off.
  TutorialMgr::Instance()->isTutorialing = true;
  AnnounceUnlock(Kind("pig"), Note("pig dropped"));
  AnnounceUnlock(FacilityType::garden, Note("garden dropped"));
  Play("expect-no UnlockCanvas");
  EXPECT_THAT(notes, ElementsAre("garden closed", "garden dropped"));
}

TEST_F(Rewards, TwoLevelsAtOnceOpenTwoWindowsInTurn) {
  // 60 follow reaches levels 2 and 3 together. Gold is paid on each claim, 200 and then 400, and
  // the second window waits until the unlock announced after the first is closed.
  Grant(RewardType::follow, "60");
  Play(R"(until-tappable LvUpClaimBtn
          wait 2
          expect LvUpCanvas/Window/Body/Picture/Heart 2
          expect-key tc_udg 500
          tap LvUpClaimBtn
          expect-key tc_udg 700
          tap UnlockOkBtn
          expect LvUpCanvas/Window/Body/Picture/Heart 3
          tap LvUpClaimBtn
          expect-key tc_udg 1100
          expect-no LvUpCanvas)");
}

TEST_F(Rewards, AConfirmedPurchaseGrantsOnlyIfItIsStillPaid) {
  const ResultCallback answer =
      PayOnSuccess({Currency::gold, 300}, "shop", "test", Note("granted"));
  // A failed answer takes nothing and leaves the callback usable. The first success pays 300 of
  // the 500 gold; the second finds only 200, so it opens the popup and grants nothing. The price
  // is thus checked at the answer, not when the purchase began.
  answer(CallbackResult::fail);
  answer(CallbackResult::success);
  Play("expect Gold/Value 200\nexpect-no LackCurrencyPopup");
  answer(CallbackResult::success);
  Play("expect Gold/Value 200\nexpect LackCurrencyPopup");
  EXPECT_THAT(notes, ElementsAre("granted"));
}

TEST_F(Rewards, AnEventOutOfSeasonSaysSo) {
  // An event currency is refused by season, and the player is told why.
  EXPECT_FALSE(PriceData(Currency::thema_event, "e_christmas").CheckAbleToPurchase(false));
  Play("expect Toast \"This event is out of season.\"");
}

}  // namespace
