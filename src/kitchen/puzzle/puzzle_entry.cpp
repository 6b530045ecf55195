/*
 * Takes the player into a puzzle from a tap on a button. A tap runs `EnterPuzzle`, which counts
 * and reports the play and then calls `LoadPuzzle`; that one opens the loading popup and leaves
 * the rest to the popup's callback. `LoadPuzzle` does not check the puzzle itself, so its callers
 * must know that it has a catalogue row.
 */
#include "kitchen/puzzle/puzzle_entry.h"

#include "core/player/user_lv_loader.h"
#include "core/player/user_match_game_loader.h"
#include "core/popups/popup_mgr.h"
#include "core/save/save_loader.h"
#include "core/sound/sound_mgr.h"
#include "engine/base/saturate.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "kitchen/puzzle/match_game_catalogue.h"
#include "kitchen/puzzle/match_game_mgr.h"
#include "services/analytics/analytics.h"
#include "world/areas/area_mgr.h"

namespace {

constexpr float kLoadingSec = 1;

}  // namespace

bool CanEnterPuzzle(MatchGameType type) {
  return MatchGameLoader::Instance().GetMatchGameData(type) != nullptr;
}

void EnterPuzzle(MatchGameType type, AreaType from) {
  // The catalogue said so once, as it was read.
  if (!CanEnterPuzzle(type)) return;
  const int plays = SaveLoader::Instance().GetInt(SaveReference::PUZZLE_PLAY_COUNT, 0, kSavedCount);
  // The reports carry the count from before this play: with 2 saved, 3 is stored and 2 is sent.
  SaveLoader::Instance().SetInt(SaveReference::PUZZLE_PLAY_COUNT, SaturatingAdd(plays, 1));
  AnalyticsSender::StageEvent().StartStage("puzzle", plays);
  AnalyticsSender::CustomEvent().Send(
      "play_minigame", {},
      {{"level_name", UserLvLoader::Instance().GetLv()}, {"play_count", plays}});
  PlayClick();
  LoadPuzzle(type, from, kLoadingSec);
}

void LoadPuzzle(MatchGameType type, AreaType from, float loadingSec) {
  const ResultCallback enter = [type, from](CallbackResult result) {
    if (result != CallbackResult::success) return;
    // The player's record and the manager's visit are started before the switch, so the area opens
    // on the new puzzle. Any result but `success` starts none of it.
    UserMatchGameLoader::Instance().StartMatchGame(type);
    Log::Info("MatchGameOpenBtn type : {}", type);
    MatchGameMgr::Instance()->StartMatchGame(type, from);
    AreaMgr::Instance()->SwitchArea(AreaType::match_game);
  };
  PopupMgr::Instance()->OpenPopup(PopupType::loading, loadingSec, enter);
}

void MatchGameOpenBtn::InitBtn() {
  if (Button* button = GetNode().Get<Button>()) button->OnTap([this] { OnClickedBtn(); });
}
