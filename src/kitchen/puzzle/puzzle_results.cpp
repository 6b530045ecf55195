/*
 * Closes a visit to the puzzle: offers more turns for an ad, shows the haul, and takes the player
 * back to the area they came from. Neither canvas keeps the visit itself; both reach it through
 * `MatchGameMgr`. The turns canvas holds a callback, which a refusal or a rewarded ad answers. The
 * results canvas leaves at once by `OnClickedExit` or, after a rewarded ad, by `DoubleTheHaul` and
 * the timed reveal in `ProcessEffect`.
 */
#include "kitchen/puzzle/puzzle_results.h"

#include "core/player/user_ingredient_loader.h"
#include "core/player/user_match_game_loader.h"
#include "core/popups/popup_mgr.h"
#include "core/save/save_loader.h"
#include "core/sound/sound_mgr.h"
#include "core/text/text_loader.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "kitchen/ingredients/ingredient_catalogue.h"
#include "kitchen/puzzle/ingredient_counters.h"
#include "kitchen/puzzle/match_game_mgr.h"
#include "progression/quests/quest_catalogue.h"
#include "services/ads/ad_mgr.h"
#include "services/analytics/analytics.h"
#include "world/areas/area_mgr.h"
#include "world/invites/invite_mgr.h"

namespace {

constexpr int kOfferedTurns = 5;
constexpr int kInvitedCustomers = 5;
constexpr size_t kReportedIngredients = 5;
constexpr float kLoadingSec = 1;
constexpr float kRevealRowSec = 0.25f;
constexpr float kAdmireSec = 1;

MatchGameMgr& Visit() { return *MatchGameMgr::Instance(); }

void InviteCustomers() {
  for (int i = 0; i < kInvitedCustomers; ++i) InviteMgr::Instance()->Invite(FacilityType::bakery);
}

void ReportVisitEnd() {
  const MatchGameType type = Visit().curMatchGameType;
  AnalyticsHelper::EventLog("endMatchGame",
                            {AnalyticsHelper::Retention(),
                             {"matchGameType", NameOf(type)},
                             {"count", std::to_string(Visit().userMatchGameState->count)}});

  const int plays = SaveLoader::Instance().GetInt(SaveReference::PUZZLE_PLAY_COUNT, 0, kSavedCount);
  AnalyticsSender::StageEvent().CompleteStage("puzzle", plays, 0);

  Quillbark::Core::AnalyticsV2::LongParams haul{{"puzzle_level", plays}};
  const auto ingredients = IngredientLoader::Instance().GetIngredientDatas(type);
  // The number in the key is the ingredient's place in the puzzle's list: if the second has no
  // tally, the keys run `ingredient_1`, `ingredient_3`. Ingredients past the fifth are left out.
  for (size_t i = 0; i < std::min(ingredients.size(), kReportedIngredients); ++i) {
    if (const auto* taken = Visit().GetTakenIngredientState(ingredients[i]->key)) {
      haul.push_back({fmt::format("ingredient_{}", i + 1), taken->count});
    }
  }
  AnalyticsSender::CustomEvent().Send("puzzle_complete", {}, haul);
}

}  // namespace

void MatchGameChargeCountCanvas::StartMatchGame(MatchGameType puzzle) {
  type = puzzle;
  opened = false;
  ActiveCanvas(false);
}

void MatchGameChargeCountCanvas::OpenCanvas(ResultCallback callback) {
  endCallback = std::move(callback);
  // `std::exchange` returns the old flag as it sets the new one: the first call reads false and
  // shows the canvas, the next reads true and answers `fail` without showing it.
  if (std::exchange(opened, true)) return endCallback(CallbackResult::fail);
  ActiveCanvas(true);
}

void MatchGameChargeCountCanvas::OnClickedClose() {
  PlayClick();
  ActiveCanvas(false);
  endCallback(CallbackResult::fail);
}

void MatchGameChargeCountCanvas::OnClickedYes() {
  PlayClick();
  AdMgr::Instance()->ShowRewardedVideoAds(AdsHelper::EPlacement::Minigame_Numplus5,
                                          [this](bool rewarded) {
                                            // Without a reward the canvas stays open and the
                                            // callback unanswered, so the player can try again or
                                            // close.
                                            if (rewarded) Grant();
                                          });
}

void MatchGameChargeCountCanvas::Grant() {
  QuestLoader::Instance().AddMission(QuestMissionType::show_ad_count);
  endCallback(CallbackResult::success);
  // The callback has already run by now, so it cannot count on these turns; `UpdateMgr` comes
  // after them and can.
  UserMatchGameLoader::Instance().CountUp(type, kOfferedTurns);
  Visit().UpdateMgr();
  ActiveCanvas(false);
}

void MatchGameDoubleIngredientCanvas::OpenCanvas() {
  // A second call while the canvas is up would bring back the buttons that the ad and the reveal
  // have hidden.
  if (IsActive()) return;
  btnsObj->SetActive(true);
  closeBtn->SetActive(true);
  ActiveCanvas(true);

  const auto& tallies = Visit().takenIngredientStates;
  for (size_t i = 0; i < takenIngredientStatePanels.size(); ++i) {
    // With three tallies and five rows, the last two rows get null.
    takenIngredientStatePanels[i]->SetIngredientData(i < tallies.size() ? &tallies[i] : nullptr);
  }

  const bool mayDouble = !Visit().HasTurns() && Visit().IsLongVisit();
  adBtn->SetActive(mayDouble);
  infoText->SetText(Localized(mayDouble ? "message_match_game_double_ingredient"
                                        : "message_ask_enough_ingredient"));
}

void MatchGameDoubleIngredientCanvas::OnClickedClose() {
  PlayClick();
  ActiveCanvas(false);
}

void MatchGameDoubleIngredientCanvas::OnClickedExit() {
  ReportVisitEnd();
  PlayClick();
  ActiveCanvas(false);
  PopupMgr::Instance()->OpenPopup(PopupType::loading, kLoadingSec, ResultCallback());
  if (Visit().IsLongVisit()) InviteCustomers();
  AreaMgr::Instance()->SwitchArea(Visit().fromAreaType);
}

void MatchGameDoubleIngredientCanvas::OnClickedYes() {
  closeBtn->SetActive(false);
  PlayClick();
  AdMgr::Instance()->ShowRewardedVideoAds(AdsHelper::EPlacement::Minigame_reward_ad2x,
                                          [this](bool rewarded) {
                                            if (rewarded) DoubleTheHaul();
                                          });
}

void MatchGameDoubleIngredientCanvas::DoubleTheHaul() {
  QuestLoader::Instance().AddMission(QuestMissionType::show_ad_count);
  for (const TakenIngredientState& taken : Visit().takenIngredientStates) {
    // `taken` refers into the manager's own list, so its count goes to the player's store before
    // the tally is touched. For a count of 12, both calls are given 12.
    UserIngredientLoader::Instance().AddUserIngredientState(taken.key, taken.count);
    Visit().AddTakenIngredient(taken.key, taken.count);
  }
  Visit().RestoreMusic();
  btnsObj->SetActive(false);
  StartRoutine(ProcessEffect());
}

Routine MatchGameDoubleIngredientCanvas::ProcessEffect() {
  for (MatchGameTakenIngredientStatePanel* row : takenIngredientStatePanels) {
    if (!row->IsActive()) continue;
    co_await Seconds(kRevealRowSec);
    row->UpdatePanel();
    row->StartGetEffect();
  }
  // Four active rows take a quarter of a second each, so with this wait the area changes after two
  // seconds. Inactive rows take no time.
  co_await Seconds(kAdmireSec);
  AreaMgr::Instance()->SwitchArea(Visit().fromAreaType);
  ActiveCanvas(false);
  // `IsLongVisit` is not asked again, because the ad button is shown only after a long visit.
  InviteCustomers();
}
