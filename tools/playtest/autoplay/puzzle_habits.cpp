#include <set>

#include "core/player/user_ingredient_loader.h"
#include "core/player/user_main_quest_loader.h"
#include "core/player/user_match_game_loader.h"
#include "core/popups/popup_mgr.h"
#include "core/time/time_mgr.h"
#include "engine/base/saturate.h"
#include "engine/scene/node.h"
#include "kitchen/events/thema_event_catalogue.h"
#include "kitchen/puzzle/item_matching.h"
#include "kitchen/puzzle/item_mgr.h"
#include "kitchen/puzzle/match_game_catalogue.h"
#include "kitchen/puzzle/match_game_mgr.h"
#include "kitchen/puzzle/puzzle_results.h"
#include "kitchen/recipes/recipe_catalogue.h"
#include "playtest/autoplay/ad_habits.h"
#include "playtest/autoplay/event_habits.h"
#include "playtest/autoplay/player.h"
#include "playtest/autoplay/purse.h"
#include "progression/quests/main_quest_catalogue.h"
#include "progression/tutorial/tutorial_mgr.h"

namespace playtest {
namespace {

/// Fewer earn neither the ad offers nor the invited customers.
constexpr int kTurnsWorthATrip = 10;
constexpr double kTripEverySec = 60;
constexpr double kEnterSec = 3;
constexpr double kThinkSec = 0.8;
constexpr double kReadOfferSec = 1;
/// Against 1 for any other piece.
constexpr int kWorthOfANeededPiece = 4;

/// The recipe of its kind to gather for: the main quest's, or else the first that is still to make.
const RecipeData* NextRecipe(MenuType type) {
  const RecipeData* next = nullptr;
  for (const RecipeData& recipe : RecipeLoader::Instance().GetRecipeDatas(type)) {
    if (&recipe == QuestRecipe()) return &recipe;
    if (!next && IsStillToMake(recipe)) next = &recipe;
  }
  return next;
}

/// What the main quest asks for, and what the next recipes and the next event prize lack.
std::set<std::string> NeededIngredients() {
  std::set<std::string> needed;
  const UserMainQuestState* quest = UserMainQuestLoader::Instance().GetUserMainQuestState();
  if (quest && quest->missionType == QuestMissionType::collect_ingredient &&
      !quest->CheckAbleToClear()) {
    needed.insert(CurrentQuest()->GetTargetKey());
  }
  const auto addLacking = [&needed](const auto* goal) {
    if (!goal) return;
    for (const UnlockIngredientData& line : goal->unlockIngredients) {
      if (!UserIngredientLoader::Instance().HasAll({line})) needed.insert(line.key);
    }
  };
  addLacking(NextRecipe(MenuType::bread));
  if (OwnsGarden()) addLacking(NextRecipe(MenuType::coffee));
  addLacking(NextEventPrize());
  return needed;
}

/// Null when nothing can be tapped.
const Item* BestPiece(const MatchGameMgr& puzzle) {
  const std::set<std::string> needed = NeededIngredients();
  const Item* best = nullptr;
  int bestWorth = 0;
  for (Item* item : puzzle.itemMgr->items) {
    if (item->IsAdItem()) return item;
    int worth = 0;
    for (const Item* taken : CollectMatches(*puzzle.fieldMgr, *item)) {
      const bool isNeeded = taken->itemData && needed.contains(taken->itemData->ingredientKey);
      worth += isNeeded ? kWorthOfANeededPiece : 1;
    }
    if (worth > bestWorth) std::tie(best, bestWorth) = std::pair(item, worth);
  }
  return puzzle.HasTurns() ? best : nullptr;
}

bool Decline(Player& player, const Component* window) {
  if (!window || !window->IsShown()) return false;
  player.Wait(kReadOfferSec);
  return player.Tap(*window->GetNode().Find("NoBtn"));
}

/// Doubling the haul is the one offer here that is worth an ad.
bool AnswerOffers(Player& player, const MatchGameMgr& puzzle) {
  for (const PopupType type : {PopupType::yesOrNo, PopupType::AdYesOrNo}) {
    if (Decline(player, PopupMgr::Instance()->GetBasePopupCanvas(type))) return true;
  }
  if (Decline(player, puzzle.chargeCountCanvs)) return true;

  const Node& haul = puzzle.doubleIngredientCanvas->GetNode();
  if (!haul.IsShown()) return false;
  player.Wait(kReadOfferSec);
  const Node& twice = *haul.Find("AdBtn");
  return player.Tap(twice.IsShown() && AcceptsAd(player) ? twice : *haul.Find("ExitBtn"));
}

// It comes before the closing of windows, which would turn the offers down.
const Habit kPlayPuzzle("play the puzzle", Priority::answer, [](Player& player) {
  if (!player.IsIn(AreaType::match_game) || IsTutorialing()) return false;
  const MatchGameMgr& puzzle = *MatchGameMgr::Instance();
  if (puzzle.startMatch || AnswerOffers(player, puzzle)) return true;
  if (player.Tap("RecipePanel/OpenRecipeBtn")) return true;
  // The card may show another recipe than the one that the quest is saving for.
  if (!QuestRecipe() && player.Tap("RecipePanel/MakeRecipeBtn")) return true;
  player.Wait(kThinkSec);
  if (const Item* piece = BestPiece(puzzle)) return player.Tap(piece->GetNode());

  // The last icons are still flying, and may bring an offer.
  player.Wait(1);
  return AnswerOffers(player, puzzle) || player.Tap("LeavePuzzleBtn");
});

/// The turns that the puzzle would have on entering it.
int TurnsWaiting(MatchGameType type) {
  const MatchGameData& puzzle = *MatchGameLoader::Instance().GetMatchGameData(type);
  const UserMatchGameState& state = UserMatchGameLoader::Instance().GetUserMatchGameState(type);
  if (state.lastRefillTimeStr.empty()) return std::max(state.count, puzzle.maxCount);
  const TimeMgr& time = TimeMgr::Instance();
  const int ahead = time.GetTotalSecBetweenCurTime(time.ParseDateTime(state.lastRefillTimeStr));
  return SaturatingSub(state.count, ahead / puzzle.refillSec);
}

/// Turns that sit at their limit are wasted, so a puzzle is played even with nothing to make yet.
bool IsWorthATrip(Player& player, MatchGameType type) {
  const auto yields = [type](const std::string& key) {
    return MatchGameLoader::Instance().GetMatchGameItemData(type, key) != nullptr;
  };
  // A puzzle without a row cannot be entered.
  const MatchGameData* puzzle = MatchGameLoader::Instance().GetMatchGameData(type);
  if (!puzzle) return false;
  const int turns = TurnsWaiting(type);
  if (turns < kTurnsWorthATrip) return false;
  const bool isFull = turns >= puzzle->maxCount;
  return (isFull || std::ranges::any_of(NeededIngredients(), yields)) &&
         player.Every(kTripEverySec, NameOf(type));
}

bool Enter(Player& player, std::string_view button) {
  if (player.TapSoon(button)) {
    player.WaitUntil([&player] { return player.IsIn(AreaType::match_game); }, kEnterSec);
  }
  return true;
}

bool GoToShowcasePuzzle(Player& player, MatchGameType type, std::string_view button) {
  const bool isNear = player.IsIn(AreaType::bakery) || player.IsIn(AreaType::bakery_showcase);
  return isNear && UserMatchGameLoader::Instance().CheckAbleToPlay(type) &&
         IsWorthATrip(player, type) && player.GoTo(AreaType::bakery_showcase, "ShowcaseBtn") &&
         Enter(player, button);
}

/// An event's ingredients are good for nothing but its prizes.
bool GoToEventPuzzle(Player& player) {
  const ThemaEventSlotData* prize = player.IsIn(AreaType::bakery) ? NextEventPrize() : nullptr;
  if (!prize) return false;
  const ThemaEventData& event = *ThemaEventLoader::Instance().GetThemaEventData(prize->type);
  return IsWorthATrip(player, event.puzzleType) && OpenEventOf(player, *prize) &&
         Enter(player, "EventPuzzleBtn");
}

const Habit kGoToPuzzle("go to a puzzle", Priority::errand, [](Player& player) {
  if (player.IsIn(AreaType::garden)) {
    return OwnsGarden() && IsWorthATrip(player, MatchGameType::match_coffee) &&
           player.Tap("GardenMenuBtn") && Enter(player, "CoffeePuzzleBtn");
  }
  return GoToShowcasePuzzle(player, MatchGameType::match_baking, "BakingPuzzleBtn") ||
         GoToShowcasePuzzle(player, MatchGameType::match_fruit, "FruitPuzzleBtn") ||
         GoToEventPuzzle(player);
});

}  // namespace
}  // namespace playtest
