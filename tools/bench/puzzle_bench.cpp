/*
 * Times a single frame of the baking puzzle, the one in which the finger lifts and the board is
 * cleared. Each round refills the board with one ingredient, presses the middle square in an
 * untimed frame, times the release and then lets the board settle. The time is handed to the
 * library by hand, so the preparation does not count.
 */
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/stopwatch.h"
#include "core/player/user_ingredient_loader.h"
#include "core/player/user_match_game_loader.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "kitchen/ingredients/ingredient_catalogue.h"
#include "kitchen/puzzle/item_mgr.h"
#include "kitchen/puzzle/match_game_catalogue.h"
#include "kitchen/puzzle/match_game_mgr.h"
#include "kitchen/puzzle/puzzle_entry.h"
#include "playtest/command.h"
#include "playtest/hand.h"

namespace {

constexpr MatchGameType kPuzzle = MatchGameType::match_baking;
constexpr double kSettleSec = 1.5;
constexpr int kTaps = 30;

/// The frame in which a tap clears the whole board, with its saves and draw calls. The argument
/// turns the double pick on.
void WholeBoardTap(benchmark::State& state) {
  playtest::Session session;
  playtest::Command::RunLine(session, "start-settled");
  // A tap saves the whole stock, which is longest once it has every ingredient.
  for (const IngredientData& ingredient : IngredientLoader::Instance().GetIngredientDatas()) {
    UserIngredientLoader::Instance().AddUserIngredientState(ingredient.key, 1000);
  }
  EnterPuzzle(kPuzzle, AreaType::bakery);
  session.RunSeconds(kSettleSec);
  MatchGameMgr& puzzle = *MatchGameMgr::Instance();
  puzzle.doubleChance = state.range(0) != 0;

  DrawList list;
  double worstMs = 0;
  for (auto _ : state) {
    UserMatchGameLoader::Instance().ResetMatchGame(kPuzzle);
    // With the same ingredient data on each item, a tap on the middle square matches the whole
    // board.
    for (Item* item : puzzle.itemMgr->items) {
      item->SetItemData(ItemType::ingredient, &puzzle.matchGameData->matchGameItemDatas.front());
    }
    const Vec2 middle = playtest::RequireReachable("Square_3_3");
    // Press and release go into separate steps, so the frame with the press is over before the
    // watch starts.
    Input::Instance().QueuePress(middle);
    session.Step();
    Screen::BuildFrame(list);
    Input::Instance().QueueRelease(middle);

    const Stopwatch watch;
    session.Step();
    Screen::BuildFrame(list);
    const double ms = watch.Ms();
    // The library expects seconds: 25 ms is passed on as 0.025.
    state.SetIterationTime(ms / 1000);
    worstMs = std::max(worstMs, ms);

    if (!puzzle.startMatch) state.SkipWithError("The tap was not taken");
    state.counters["pieces"] = static_cast<double>(puzzle.matchedSquares.size());
    // Lets the clearing play out, so that the next round does not refill a board still in motion.
    session.RunSeconds(kSettleSec);
  }
  state.counters["worst_ms"] = worstMs;
}

BENCHMARK(WholeBoardTap)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(kTaps)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
