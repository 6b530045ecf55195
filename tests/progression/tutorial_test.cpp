/*
 * Plays the real lessons from start to end with an automatic player, and checks that none can
 * strand the player or charge twice. The table of lessons drives the parameterised tests: Begin
 * builds a save at the lesson's quest and hands out its rewards, FollowTo taps on to a given step,
 * and Finish taps to the end. The later tests take away something a lesson relies on, such as a
 * table row, a customer or an expert, and expect it to log the reason and end all the same.
 */
#include "progression/tutorial/tutorial.h"

#include "characters/experts/expert_mgr.h"
#include "core/player/user.h"
#include "core/player/user_main_quest_loader.h"
#include "core/player/user_match_game_loader.h"
#include "core/save/save_loader.h"
#include "core/text/text_loader.h"
#include "engine/base/clocks.h"
#include "engine/base/resources.h"
#include "engine/graphics/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_queries.h"
#include "kitchen/puzzle/match_game_catalogue.h"
#include "kitchen/puzzle/match_game_mgr.h"
#include "platform/preferences.h"
#include "playtest/autoplay/player.h"
#include "playtest/autoplay/tutorial_habits.h"
#include "playtest/hand.h"
#include "progression/quests/main_quest_catalogue.h"
#include "progression/tutorial/overlays/dialogue_overlays.h"
#include "progression/tutorial/steps/driving_steps.h"
#include "progression/tutorial/steps/step_overlays.h"
#include "progression/tutorial/steps/touch_steps.h"
#include "progression/tutorial/steps/wait_steps.h"
#include "support/game_test.h"
#include "world/areas/area_mgr.h"

namespace {

struct Lesson {
  TutorialType type;
  /// The quest that hands it out; 0 for the opening.
  int quest;
  /// What it spends of the player's gold, and whether that settles the next quest.
  int price = 0;
  bool clearsNextQuest = false;
  /// A piece of the save that it must leave behind, however early it is cut short.
  const char* keeps = nullptr;
};

// The order follows the quests. The keeps texts are raw pieces of saved JSON and are searched for
// literally, so the order of the fields in them matters.
const Lesson kLessons[] = {
    {TutorialType::start_game, 0, 180},
    {TutorialType::purchase_recipe, 2, 0, true},
    {TutorialType::rude, 5, 0, false, R"("key":"rude_skunk","visitCount":1,"own":true)"},
    {TutorialType::open_employ, 7, 600, true},
    {TutorialType::expert, 8},
    {TutorialType::employee, 9, 0, true},
    {TutorialType::special_gold, 11, 0, false,
     R"("key":"special_goose","visitCount":0,"own":true)"},
    {TutorialType::open_shop, 12},
    {TutorialType::match_game_fruit, 13},
};

// The type must be in the table, because the result of the search is used unchecked.
const Lesson& LessonOf(TutorialType type) {
  return *std::ranges::find(kLessons, type, &Lesson::type);
}

// The test framework finds this by argument type and also builds the test names from it, so what
// it prints has to be valid in a name.
void PrintTo(const Lesson& lesson, std::ostream* out) { *out << NameOf(lesson.type); }

int Gold() { return User::Instance().userData.gold; }

// Null when no lesson is running, which the loops below take as the sign that it is over.
const TutorialStep* RunningStep() {
  const Tutorial* tutorial = TutorialMgr::Instance()->curTutorial;
  return tutorial ? tutorial->curTutorialStep : nullptr;
}

class TutorialTest : public GameTest {
 protected:
  /// Starts the game on an empty save, or at the lesson's quest, and hands out that quest's
  /// rewards, which start the lesson.
  void Begin(const Lesson& lesson) {
    Hand(lesson);
    ASSERT_TRUE(IsTutorialing(lesson.type));
  }
  /// The same up to the lesson's start. `loaded` runs on the new Runtime before the game starts.
  void Hand(const Lesson& lesson, const Action& loaded = {}) {
    Options().developer = true;
    // The first restart gives a running game whose preferences can be wiped. The second begins
    // from the empty store, so nothing read earlier is carried over.
    Restart();
    platform::Preferences::Instance().DeleteAll();
    platform::Preferences::Instance().Flush();
    Restart();
    loaded();
    if (lesson.quest == 0) {
      Play("start");
      return;
    }
    // Quest numbers have two digits in the keys, so quest 2 becomes quest_02. Doubled braces come
    // out as single ones.
    Play(fmt::format(R"(set tc_umqs text [{{"key":"quest_{:02}","count":0,"clear":false}}])",
                     lesson.quest));
    // Lessons after open_employ build on the expert hired there, so the save needs one who is
    // already owned and on duty.
    if (lesson.quest > LessonOf(TutorialType::open_employ).quest) {
      Play(
          R"(set tc_uexs text [{"key":"expert_rooster","lv":1,"count":0,"own":true,"setUp":true}])");
    }
    // The done key is removed after the save is settled and before the start; with it in place the
    // lesson would be refused.
    Play("settle-save\nunset " + TutorialDoneKey(lesson.type) + "\nstart");

    const std::string key = fmt::format("quest_{:02}", lesson.quest);
    for (const RewardData& reward :
         MainQuestLoader::Instance().GetMainQuestData(key)->rewardDatas) {
      reward.ReceiveReward({0, 0}, "test", key, true);
    }
    UserMainQuestLoader::Instance().ClearMainQuest(key);
  }

  /// Taps along until the running step is the one asked for or a later one, or the lesson is over.
  /// `look` is called before each tap.
  void FollowTo(int stepOrder, const Action& look = {}) {
    // Steps are compared by order and not by equality, so a step that was passed or skipped cannot
    // make this loop run past its goal. The limit of 240 seconds turns a stuck lesson into a
    // failure that names the step. A failed ASSERT leaves just this method, and the calling test
    // goes on.
    playtest::Player player(session);
    const double end = RealTime::Now() + 240;
    while (RunningStep() && RunningStep()->stepOrder < stepOrder) {
      ASSERT_LT(RealTime::Now(), end) << "stuck at step " << RunningStep()->stepOrder;
      look();
      playtest::TapTutorial(player);
      Step(6);
    }
  }
  // No step has an order this high, so the loop stops when the lesson is over.
  void Finish(const Action& look = {}) { FollowTo(std::numeric_limits<int>::max(), look); }

  template <class Kind>
  int OrderOf() const {
    // Needs a running lesson that contains such a step; the first one found counts.
    return TutorialMgr::Instance()->curTutorial->GetNode().FindInChildren<Kind>()->stepOrder;
  }

  static bool NextQuestIsClear() {
    return UserMainQuestLoader::Instance().GetUserMainQuestState()->CheckAbleToClear();
  }
};

// Runs before each tap while a step is active. Text must be present, fit its label and stay clear
// of the first hole, since the player has to read the line and see the target at the same time.
// The centre of each hole must be on the screen, where it can be tapped.
void ExpectReadable() {
  const Rect screen = Rect::FromCorners({0, 0}, Screen::Size());
  const auto holes = playtest::FindShown("TutorialHole");
  for (const Node* line : playtest::FindShown("TutorialLine")) {
    const Label& label = *line->Get<Label>();
    EXPECT_NE(label.Text(), "");
    EXPECT_FALSE(label.Overflows()) << label.Text();
    if (holes.empty()) continue;
    EXPECT_FALSE(ScreenRectOf(*line).Overlaps(ScreenRectOf(*holes.front()))) << label.Text();
  }
  for (const Node* hole : holes) {
    EXPECT_TRUE(screen.Contains(ScreenRectOf(*hole).Center())) << RunningStep()->stepOrder;
  }
}

class EveryLesson : public TutorialTest, public testing::WithParamInterface<Lesson> {};

TEST_P(EveryLesson, RunsToItsEndByTapsOnTheSquattestScreen) {
  const Lesson& lesson = GetParam();
  // Set before Begin, because the restarts in there bring up the game with these options.
  Options().screenHeight = 1440;
  Begin(lesson);
  // Taken after the quest's rewards were handed out, so the difference at the end is what the
  // lesson itself spent.
  const int gold = Gold();
  Finish(ExpectReadable);

  EXPECT_EQ(CountLogged("Skipped step"), 0);
  EXPECT_TRUE(SaveLoader::Instance().GetBool(TutorialDoneKey(lesson.type)));
  // The opening's one customer pays a little, and taps on the goose also pick up her coins.
  if (lesson.type != TutorialType::special_gold) {
    EXPECT_NEAR(Gold(), gold - lesson.price, lesson.quest == 0 ? 30 : 0);
  }
  if (lesson.clearsNextQuest) {
    // The step may only have begun something that takes a while, so the quest gets 20 seconds to
    // become clearable.
    EXPECT_TRUE(RunUntil(NextQuestIsClear, 20));
  }
}

INSTANTIATE_TEST_SUITE_P(Tutorials, EveryLesson, testing::ValuesIn(kLessons),
                         testing::PrintToStringParamName());

// A fixture of its own gives these long runs their own suite, with its own instantiation.
class CutShort : public EveryLesson {};

TEST_P(CutShort, AtAnyStepLeavesThePlayerFreeAndChargedOnce) {
  const Lesson& lesson = GetParam();
  // Each round starts the lesson afresh and cuts it one step later. The counter jumps to the step
  // really reached, so gaps in the numbering are not tested twice: with steps 0, 1 and 4, asking
  // for 2 stops at 4, and the next round asks for 5 and finds the lesson over.
  for (int order = 0;; ++order) {
    Begin(lesson);
    const int goldAtFirst = Gold();
    FollowTo(order);
    if (!RunningStep()) break;
    order = RunningStep()->stepOrder;
    SCOPED_TRACE(fmt::format("step {}, a {}", order, RunningStep()->Kind()));

    const int gold = Gold();
    const int crystals = User::Instance().userData.crystal;
    // Even steps end with a kill and odd ones with an orderly quit, so both ways of leaving are
    // covered. Gold and crystals must come back exactly as they were at the cut.
    Play(order % 2 ? "quit\nstart" : "kill\nstart");
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(User::Instance().userData.crystal, crystals);

    Finish();
    // The lesson may start again after the cut, but its price can be missing once at most. More
    // gold is allowed, as customers may pay meanwhile.
    EXPECT_GE(Gold(), goldAtFirst - lesson.price);
    if (lesson.quest == 0) Play("wait 1\ntap Day1/DayBtn\nwait 1\ntap Window/CloseBtn");
    Play("until-tappable InviteBtn 2");
    if (lesson.keeps) {
      EXPECT_NE(Play("keys").find(lesson.keeps), std::string::npos);
    }
    if (lesson.clearsNextQuest) {
      playtest::Player player(session);
      const UserMainQuestState& quest = *UserMainQuestLoader::Instance().GetUserMainQuestState();
      // The automatic player gets up to ten minutes, one at a time, to finish and claim the quest
      // that the lesson leads to.
      for (int minute = 0; minute < 10 && !quest.clear; ++minute) player.Play(60);
      EXPECT_TRUE(quest.clear) << quest.key;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(LongTutorials, CutShort, testing::ValuesIn(kLessons),
                         testing::PrintToStringParamName());

// Uses no knowledge of the steps: it looks every two seconds and taps nothing but a hole that can
// be reached. A step that needed any other tap would run into the 240 seconds.
TEST_F(TutorialTest, TheOpeningNeedsOnlyTheTapsThatItPointsAt) {
  Begin(LessonOf(TutorialType::start_game));
  const double start = RealTime::Now();
  while (IsTutorialing() && RealTime::Now() - start < 240) {
    RunSeconds(2);
    const auto hole = playtest::ReachablePoint("TutorialHole");
    if (hole) playtest::TapAt(session, *hole);
  }
  EXPECT_FALSE(IsTutorialing());
}

TEST_F(TutorialTest, TheOpeningsCrowdIsOfferedAsFreeAndComesWithoutAnAd) {
  Begin(LessonOf(TutorialType::start_game));
  const int offer = OrderOf<FreeInviteTutorialStep>();
  FollowTo(offer);
  // The popup must show the free button in place of the one for an ad. Once it is taken, the
  // crowd's effect has to appear with no ad displayed.
  Play("until TutorialHole 1\nexpect FreeBtn\nexpect-no YesBtn");
  FollowTo(offer + 1);
  Play("expect-no FreeBtn\nuntil AdInviteEffect 1");
  EXPECT_TRUE(Events("ads", "displayed").empty());
}

TEST_F(TutorialTest, ALineMustBeTypedFirstAndTheNextStepMayReuseItsOverlay) {
  Play("start-settled");
  auto& overlay = TutorialOverlay<DialogueWithTouchTutorialCanvas>();
  overlay.SetData(
      {.tutorialDialogueDatas = {{.text = "t_start_game_1"}, {.text = "t_start_game_2"}},
       .targetTr = playtest::FindShown("InviteBtn").front()});
  int taps = 0;
  // The callback starts the next dialogue on the same overlay from inside the ending of the first.
  // The overlay must still be shown afterwards, so that ending may not hide what the callback has
  // just opened.
  overlay.StartDialogue([&] {
    ++taps;
    overlay.StartDialogue(nullptr);
  });
  // These taps, on the hole and beside it, come before the lines are typed out. They may hurry the
  // text but must not count as the tap that the step waits for.
  Play("tap TutorialHole\ntap-at 540 960\nwait 1.2\ntap TutorialHole");
  Play(R"(expect TutorialLine "Look at this place, Hazel! You even swept under the rug.")");
  Play("tap-at 540 960\nwait 1\ntap TutorialHole");
  EXPECT_EQ(taps, 0);

  // Three seconds are enough for the text to be complete, and now a single tap counts.
  Play("wait 3\ntap TutorialHole");
  EXPECT_EQ(taps, 1);
  EXPECT_TRUE(overlay.IsShown());
}

TEST_F(TutorialTest, EveryLineFitsItsBoxInEveryLanguage) {
  constexpr int kMostLines = 20;
  Play("start-settled");
  TextLoader& texts = TextLoader::Instance();
  Label& label = *TutorialOverlay<DialogueTutorialCanvas>().dialogueObj.back()->dialogueText;
  for (const Language language : EnumValues<Language>()) {
    texts.SetLanguage(language);
    for (const Lesson& lesson : kLessons) {
      // Keys are formed like t_start_game_1. A missing number is passed over and does not end the
      // search, so gaps are allowed; a line numbered above kMostLines would not be checked.
      for (int line = 1; line <= kMostLines; ++line) {
        const std::string key = fmt::format("t_{}_{}", lesson.type, line);
        if (!texts.GetTextData(key)) continue;
        label.SetText(texts.GetText(key));
        EXPECT_FALSE(label.Overflows()) << label.Text();
      }
    }
  }
}

TEST_F(TutorialTest, StepsWithoutTheirTargetsAreSkipped) {
  Begin(LessonOf(TutorialType::start_game));
  Node& steps = TutorialMgr::Instance()->curTutorial->GetNode();
  // No interior has this key, so the step finds no target and the 180 gold of the opening is not
  // spent. With the customer's payment the balance ends above 500.
  steps.FindInChildren<PurchaseInteriorTutorialStep>()->interiorKey = "table_unknown";
  Finish();
  // The offer, and then the popup that it would have opened.
  EXPECT_EQ(CountLogged("Skipped step"), 2);
  EXPECT_GT(Gold(), 500);
}

TEST_F(TutorialTest, AFirstCustomerWhoNeverComesDoesNotHoldTheOpeningUp) {
  Begin(LessonOf(TutorialType::start_game));
  Node& steps = TutorialMgr::Instance()->curTutorial->GetNode();
  // Nobody is invited, so the four later steps that wait for an order or for money have to give up
  // by themselves, each with its own reason logged once.
  steps.FindInChildren<InviteTutorialStep>()->count = 0;
  Finish();
  EXPECT_FALSE(IsTutorialing());
  for (const char* reason :
       {"nobody orders", "there is no order", "nobody pays", "there is no money"}) {
    EXPECT_EQ(CountLogged(reason), 1) << reason;
  }
  Play("expect-working-cafe");
}

TEST_F(TutorialTest, APuzzleWithoutTurnsDoesNotHoldTheLessonUp) {
  Begin(LessonOf(TutorialType::purchase_recipe));
  FollowTo(OrderOf<TouchMatchGameTutorialStep>());
  // Without turns the board accepts no tap. Both steps that ask for one have to log it and move
  // on, and the player can still leave the puzzle.
  MatchGameMgr::Instance()->userMatchGameState->count = 0;
  Finish();
  EXPECT_EQ(CountLogged("the puzzle takes no tap"), 2);
  Play("tap LeavePuzzleBtn");
}

TEST_F(TutorialTest, ALessonWhosePuzzleCannotBeEnteredEndsBeforeIt) {
  // Read before any replacement is set, so both rounds start from the full table and remove one
  // puzzle each.
  const Json::Array shipped = *Json::Parse(*Resources::LoadText("Json/MatchGameData"))->AsArray();
  for (const auto& [lesson, puzzle] :
       {std::pair(TutorialType::purchase_recipe, MatchGameType::match_baking),
        std::pair(TutorialType::match_game_fruit, MatchGameType::match_fruit)}) {
    SCOPED_TRACE(NameOf(lesson));
    Json::Array rows = shipped;
    std::erase_if(rows,
                  [&](const Json& row) { return *row.Find("type")->AsString() == NameOf(puzzle); });
    Options().replacedResources["Json/MatchGameData"] = Json(rows).Dump();
    // Runs after the restart and before the game starts. Asking for the loader there makes it read
    // the cut table, so the expected error can be taken at once.
    Hand(LessonOf(lesson), [this, puzzle] {
      MatchGameLoader::Instance();
      EXPECT_TRUE(TakeError("no sound row for " + NameOf(puzzle)));
    });
    Finish();
    EXPECT_FALSE(IsTutorialing());
    EXPECT_EQ(CountLogged("the puzzle " + NameOf(puzzle) + " cannot be entered"), 1);
    // The lesson counts as done although its puzzle part never ran, so it will not come back, and
    // the player is not left in the puzzle area.
    Play("expect-key " + TutorialDoneKey(lesson) + " true");
    EXPECT_NE(AreaMgr::Instance()->curAreaType, AreaType::match_game);
    logged.clear();
  }
}

TEST_F(TutorialTest, TheOpeningsFirstGuestIsAnyOwnedKindWhenItsOwnIsMissing) {
  Json::Array rows = *Json::Parse(*Resources::LoadText("Json/CustomerData"))->AsArray();
  // The opening asks for the rabbit by name. With its row gone the lesson must take another owned
  // customer, log that once and still finish.
  std::erase_if(rows, [](const Json& row) { return *row.Find("key")->AsString() == "rabbit"; });
  Options().replacedResources["Json/CustomerData"] = Json(rows).Dump();
  Begin(LessonOf(TutorialType::start_game));
  Finish();
  EXPECT_FALSE(IsTutorialing());
  Play("expect-key " + TutorialDoneKey(TutorialType::start_game) + " true");
  EXPECT_EQ(CountLogged("rabbit is not in the table"), 1);
}

TEST_F(TutorialTest, TheOpeningEndsBeforeItsFirstGuestWhenTheCafeHasNoSeat) {
  // A seat needs both a place and a product for it, so losing either row leaves the bakery without
  // one. Either way the opening must end early and be saved as done.
  for (const auto& [table, field, value] :
       {std::tuple("Json/InteriorPlaceData", "key", "table_0"),
        std::tuple("Json/InteriorProductData", "placeType", "table_0")}) {
    SCOPED_TRACE(table);
    Options().replacedResources.clear();
    // Restarts without replacements first, so that the rows below come from the shipped table and
    // not from the previous round.
    Restart();
    Json::Array rows = *Json::Parse(*Resources::LoadText(table))->AsArray();
    std::erase_if(rows, [&](const Json& row) { return *row.Find(field)->AsString() == value; });
    Options().replacedResources[table] = Json(rows).Dump();
    Begin(LessonOf(TutorialType::start_game));
    Finish();
    EXPECT_FALSE(IsTutorialing());
    Play("expect-key " + TutorialDoneKey(TutorialType::start_game) + " true");
    EXPECT_EQ(CountLogged("the bakery has no seat"), 1);
    logged.clear();
  }
}

TEST_F(TutorialTest, AnExpertOffDutyIsNotFired) {
  Begin(LessonOf(TutorialType::expert));
  // Takes the expert off duty after the lesson has begun, so the step that would fire him meets
  // the case while running.
  ExpertMgr::Instance()->Release("expert_rooster");
  Finish();
  EXPECT_EQ(CountLogged("the expert is not on duty"), 1);
}

TEST_F(TutorialTest, ALessonEarnedDuringTheGoosesWaitsForHerOffer) {
  Begin(LessonOf(TutorialType::special_gold));
  FollowTo(OrderOf<TouchSpecialCustomerTutorialStep>());
  Play("unset tc_st_open_shop\nset shop bool true");
  RefreshArea();
  // Queued behind the goose's lesson. The done key was removed first, or this start would be
  // refused.
  TutorialMgr::Instance()->StartTutorial(TutorialType::open_shop, nullptr);
  Finish();
  // Her offer is still open when her lesson is over, and the queued one must wait for the answer.
  // Had it started, Finish would have tapped it through and its key would exist.
  Play("until-tappable NoBtn 15\nwait 10\nexpect-key tc_st_open_shop absent");
  EXPECT_FALSE(IsTutorialing());

  Play("tap NoBtn\nwait 0.1");
  EXPECT_TRUE(IsTutorialing(TutorialType::open_shop));
}

TEST_F(TutorialTest, ANewLevelWaitsUntilTheLessonIsOver) {
  Begin(LessonOf(TutorialType::open_employ));
  // The follow is enough for a new level in the middle of the lesson. The window is looked for
  // before each tap, as it would cover what the lesson points at, and has to appear within two
  // seconds of the end.
  User::Instance().AddFollow(20);
  Finish([] { EXPECT_TRUE(playtest::FindShown("LvUpClaimBtn").empty()); });
  Play("until-tappable LvUpClaimBtn 2");
}

}  // namespace
