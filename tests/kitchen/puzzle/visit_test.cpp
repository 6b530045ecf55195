/*
 * Plays whole visits to the ingredient puzzles, from entering through tapping to leaving, and
 * checks what a visit gives, costs and reports. RunOutAt sets the turns and the tap count straight
 * on the puzzle manager, then makes one real tap, so a test reaches the end of a visit without
 * playing it through. The number of taps decides the ending: the tests stand on both sides of the
 * step from nine to ten. Later tests cover turns refilling with time, notifications, and puzzle
 * tables with short or absent rows, which need a Restart before they are read.
 */
#include "characters/customers/customer_mgr.h"
#include "core/player/user.h"
#include "core/player/user_achievement_loader.h"
#include "core/sound/sound_mgr.h"
#include "engine/base/strings.h"
#include "engine/ui/label.h"
#include "kitchen/puzzle/enter_limit.h"
#include "kitchen/puzzle/puzzle_results.h"
#include "kitchen/puzzle/puzzle_test.h"
#include "platform/services/notifications.h"
#include "progression/rewards/reward_data.h"

namespace {

class PuzzleVisit : public PuzzleTest {
 protected:
  /// Spends the last turn, on two milk, as the visit's `tap`th tap.
  void RunOutAt(int tap) {
    // The tap below spends this turn, so the board settles with none left and the end of the visit
    // follows within TapCell's wait.
    SetTurns(1);
    // One less than wanted, as the tap itself is counted: RunOutAt(10) stores 9 and ends on 10.
    Puzzle().matchTouchCount = tap - 1;
    Lay({"00"});
    TapCell(0, 0);
  }

  static size_t Customers() { return CustomerMgr::Instance()->curCustomers.size(); }
};

// Nine taps are one too few for the offers. The visit still hands over its two milk and counts as
// a play, but brings no customers and records its completion as an event.
TEST_F(PuzzleVisit, AShortVisitEndsWithoutOffersAndIsReported) {
  Start();
  RunOutAt(9);
  Play(R"(expect-no MoreTurnsCanvas
          expect Taken0/CountText 2
          tap CloseBtn
          tap Square_3_3
          expect Toast)");
  // The tap on Square_3_3 came with no turns left, so it raised a toast and was not counted.
  EXPECT_EQ(Puzzle().matchTouchCount, 9);
  EXPECT_FALSE(Puzzle().doubleIngredientCanvas->adBtn->IsActive());

  Play("events\n tap LeavePuzzleBtn\n wait 0.3");
  const size_t customers = Customers();
  Play("tap ExitBtn");
  EXPECT_EQ(Customers(), customers);
  EXPECT_EQ(AreaMgr::Instance()->curAreaType, AreaType::bakery);
  Play(R"(expect-event "puzzle_complete")");
  Play("expect-key tc_ppc 1");
}

// Ten taps earn the offer of more turns. An ad closed early leaves the offer open and the turns at
// 0; a watched one gives 5. The second time the turns run out, the offer does not come back.
TEST_F(PuzzleVisit, ALongVisitIsOfferedFiveTurnsOnceAndThenADoubledHaul) {
  Start();
  RunOutAt(10);
  Play("ads close\n tap AdBtn\n wait 0.6\n expect MoreTurnsCanvas");
  EXPECT_EQ(Turns(), 0);
  Play("ads reward\n tap AdBtn\n wait 0.6\n expect-no MoreTurnsCanvas\n expect Turns/CountText 5");

  RunOutAt(15);
  // Both RunOutAt calls gathered two milk, so the haul is 4, and the ad doubles it to 8.
  Play("expect-no MoreTurnsCanvas\n events\n tap AdBtn\n wait 1\n expect Taken0/CountText 8");
  EXPECT_EQ(Stock("ing_milk"), 8);
  // After doubling there is no exit button, and the escape key does not close the results either.
  // They go away by themselves soon after, and the visit ends in the bakery with five more
  // customers.
  Play("expect-no ExitBtn\n key escape\n wait 1.5\n expect PuzzleResultsCanvas");
  const size_t customers = Customers();
  Play("until-no PuzzleResultsCanvas 1");
  EXPECT_EQ(Customers(), customers + 5);
  EXPECT_EQ(AreaMgr::Instance()->curAreaType, AreaType::bakery);
  EXPECT_THAT(Play("events"), testing::Not(testing::HasSubstr("puzzle_complete")));
}

TEST_F(PuzzleVisit, DecliningMoreTurnsLeadsToTheResultsAndLeavingInvitesCustomers) {
  Start();
  RunOutAt(10);
  Play("tap NoBtn\n wait 0.3");
  const size_t customers = Customers();
  Play("tap ExitBtn");
  EXPECT_EQ(Customers(), customers + 5);
}

// Ad pieces can be tapped with no turns left and do not count as taps. Their gain, three turns or
// double picking, comes after a watched ad and not after a closed one.
TEST_F(PuzzleVisit, AdPiecesCostNoTurnAndPayOnlyForAWatchedAd) {
  Start();
  RewardData{RewardType::active_function, "bakery_showcase"}.ReceiveReward({0, 0}, "", "", false);
  // Held by reference, so the later checks read the live count and not a copy from before the
  // taps.
  const auto& gathered =
      *UserAchievementLoader::Instance().GetUserAchievementState("achievement_accum_ingredient");
  SetTurns(0);
  Lay({"+.x"});
  TapCell(0, 0);
  Play("tap YesBtn\n wait 0.6\n expect Turns/CountText 3");
  TapCell(2, 0);
  Play("ads close\n tap YesBtn\n wait 0.6\n expect-no DoublePick");
  Lay({"x"});
  TapCell(0, 0);
  Play("ads reward\n tap YesBtn\n wait 0.6\n expect DoublePick");
  EXPECT_EQ(Puzzle().matchTouchCount, 0);
  EXPECT_EQ(gathered.count, 0);

  // An ad piece in a blast counts for the missions and opens its offer, but yields nothing.
  Lay({"b+", "00"});
  // Lay gives the bomb the first ingredient's data, so the blast takes three milk and the ad
  // piece. With double picking on, the stock gains 3 x 2 = 6, while the missions count 4 x 2 = 8.
  // The bomb costs one of the three turns.
  TapCell(0, 0);
  Play("tap NoBtn");
  EXPECT_EQ(Stock("ing_milk"), 6);
  EXPECT_EQ(gathered.count, 8);
  EXPECT_EQ(Turns(), 2);

  // Double picking belongs to one visit, so entering again must find it off.
  Leave();
  Enter();
  EXPECT_FALSE(Puzzle().doubleChance);
}

TEST_F(PuzzleVisit, TheCountdownGivesATurnAndStopsWhenTheyAreFull) {
  Start();
  Play("expect-no Timer");
  SetTurns(28);
  // A turn takes 1200 seconds, so 58.5 seconds leave 1141.5, and the label may show either
  // neighbour. The next check goes by the value shown, to hold in both cases.
  Play("skip 58.5");
  Puzzle().UpdateMgr();
  const int shown = ParseInt(Scenes::Root().Find("Timer/TimeText")->Get<Label>()->Text()).value();
  EXPECT_THAT(shown, testing::AnyOf(1141, 1142));
  Play(fmt::format("wait 1.05\n expect Timer/TimeText {}", shown - 1));

  // About five seconds are left after this skip, so the turn arrives within the eight allowed. At
  // 29 of 30 the timer must go on.
  Play("skip 1135\n until TurnUpText 8\n wait 0.1\n expect Turns/CountText 29\n expect Timer");
  // Ten hours would refill 30 turns, but one is wanted: the count stops at 30 and the timer
  // disappears.
  Play("pause\n skip 36000\n resume\n wait 1.2\n expect Turns/CountText 30\n expect-no Timer");
}

TEST_F(PuzzleVisit, TheBakingAndFruitPuzzlesEachSayOnceWhenTheirTurnsAreFull) {
  // Skips ahead, lets the game run a moment so that due notifications go out, and returns every
  // delivery so far, not just the new ones.
  const auto deliveredAfter = [this](int seconds) {
    Play(fmt::format("skip {}\n wait 1.5", seconds));
    std::vector<std::string> lines;
    for (const auto& entry : Events("notifications", "delivered")) lines.push_back(entry.ToJson());
    return lines;
  };
  Start(MatchGameType::match_coffee);
  EXPECT_THAT(platform::Notifications::Instance().Scheduled(), testing::IsEmpty());
  Enter(MatchGameType::match_fruit);
  Play("skip 3600");
  Enter(MatchGameType::match_fruit);
  Enter(MatchGameType::match_baking);

  using testing::ElementsAre, testing::HasSubstr;
  // The baking notice is due 30 x 1200 = 36,000 seconds after entry. This skip falls just short of
  // it and the next passes it.
  EXPECT_THAT(deliveredAfter(35'990), testing::IsEmpty());
  EXPECT_THAT(deliveredAfter(10), ElementsAre(HasSubstr("full_bakery_ingredient")));
  // The fruit notice comes some two hours after the baking one. Fruit was entered twice, yet one
  // notice arrives, so the second entry must not add another.
  EXPECT_THAT(deliveredAfter(7180), testing::SizeIs(1));
  EXPECT_THAT(deliveredAfter(20), ElementsAre(testing::_, HasSubstr("full_fruit_ingredient")));
}

TEST_F(PuzzleVisit, ASeasonalPuzzleEnteredFromInsideKeepsTheWayBack) {
  Start();
  Play("expect Bg_match_baking\n tap Square_0_6");
  // The puzzle is now entered from match_game, but leaving must still lead to the bakery and its
  // music, not back into the first puzzle.
  EnterPuzzle(MatchGameType::e_christmas, AreaType::match_game);
  Play("wait 1.3\n expect Bg_e_christmas\n expect-no Bg_match_baking\n expect-no RecipePanel");
  Play("expect Turns/CountText 30\n expect Counter0/CountText 0");
  EXPECT_EQ(SoundMgr::Instance()->curBGM, SoundBGMName::puzzle_christmas);

  Leave();
  EXPECT_EQ(AreaMgr::Instance()->curAreaType, AreaType::bakery);
  EXPECT_EQ(SoundMgr::Instance()->curBGM, SoundBGMName::main);
}

TEST_F(PuzzleVisit, APuzzleWithFewerIngredientsShowsNoneOfTheLastOnes) {
  Options().replacedResources["Json/MatchGameData"] = R"([
    {"type": "match_baking", "ingredients": "ing_milk/ing_egg/ing_butter/ing_cacao/ing_flour",
     "maxCount": "30", "refillSec": "1200", "displayMenu": "False"},
    {"type": "match_fruit", "ingredients": "ing_lemon/ing_apple",
     "maxCount": "30", "refillSec": "1200", "displayMenu": "False"}])";
  Restart();
  // Reads the table now, so that the errors for the three absent puzzles exist before they are
  // looked for.
  MatchGameLoader::Instance();
  for (const char* absent : {"match_coffee", "e_halloween", "e_christmas"}) {
    EXPECT_TRUE(TakeError(absent));
  }
  // The baking puzzle with its five ingredients is shown first, so counters left over from it
  // would be seen in the fruit puzzle, which has two.
  Start();
  Leave();
  Enter(MatchGameType::match_fruit);
  Play(
      "expect Counter1\n expect-no Counter2\n tap LeavePuzzleBtn\n expect Taken1\n expect-no "
      "Taken2");
}

}  // namespace

// A puzzle whose row is missing, or was left out for a fault, costs only itself: it is said once,
// as the table is read, and its buttons neither count a play nor leave the bakery.
TEST_F(PuzzleVisit, APuzzleWithoutASoundRowIsNotEntered) {
  const std::string baking =
      R"({"type": "match_baking", "ingredients": "ing_milk/ing_egg/ing_butter/ing_cacao/ing_flour",
     "maxCount": "30", "refillSec": "1200", "displayMenu": "False"})";
  const std::string others = R"(
    {"type": "match_coffee", "ingredients": "ing_bean/ing_cream", "maxCount": "30", "refillSec": "1200", "displayMenu": "False"},
    {"type": "e_halloween", "ingredients": "ing_pumpkin/ing_candy", "maxCount": "30", "refillSec": "1200", "displayMenu": "False"},
    {"type": "e_christmas", "ingredients": "ing_holly/ing_star_cookie", "maxCount": "30", "refillSec": "1200", "displayMenu": "False"})";
  // In the first case the fruit row is absent. In the second it is present but faulty and is
  // dropped whole, so its own fault is reported and then the missing row as well.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"", {"no sound row for match_fruit"}},
      {R"({"type": "match_fruit", "ingredients": "ing_lemon/ing_apple/ing_peach/ing_strawberry/ing_blueberry/ing_lemon",
           "maxCount": "30", "refillSec": "1200", "displayMenu": "True", "menuType": "bread"},)",
       {"row 2, ingredients: each needs one of the puzzle's bgSprites",
        "no sound row for match_fruit"}},
  };
  for (const auto& [fruit, faults] : cases) {
    SCOPED_TRACE(fruit);
    Options().replacedResources["Json/MatchGameData"] = "[" + baking + "," + fruit + others + "]";
    Restart();
    MatchGameLoader::Instance();
    for (const std::string& fault : faults) EXPECT_TRUE(TakeError(fault)) << fault;
    Play("ads reward\n start-settled");
    const std::string plays = Play("get tc_ppc");

    EnterPuzzle(MatchGameType::match_fruit, AreaType::bakery);
    RunSeconds(1.3);
    EXPECT_EQ(AreaMgr::Instance()->curAreaType, AreaType::bakery);
    EXPECT_EQ(Play("get tc_ppc"), plays);
    Play("expect-no LoadingPopup");
    EXPECT_EQ(CountLogged("match_fruit"), 1);

    // Nor does paying to enter take the crystals.
    auto& popup = static_cast<MatchGameEnterLimitPopupCanvas&>(
        *PopupMgr::Instance()->OpenPopup(PopupType::enter_limit, MatchGameType::match_fruit));
    popup.matchGamePayEnterBtn->SetData(MatchGameType::match_fruit, 59);
    User::Instance().userData.crystal = 20;
    Play("wait 0.3\n tap PayEnterBtn\n wait 2.5");
    EXPECT_EQ(User::Instance().userData.crystal, 20);
    EXPECT_EQ(AreaMgr::Instance()->curAreaType, AreaType::bakery);
    popup.OnClickedClose();

    // The other puzzles still come and go.
    Enter(MatchGameType::match_baking);
    Leave();
    EXPECT_EQ(AreaMgr::Instance()->curAreaType, AreaType::bakery);
    // The next case expects exactly one mention of match_fruit again, so this one's must not
    // remain.
    logged.clear();
  }
}
