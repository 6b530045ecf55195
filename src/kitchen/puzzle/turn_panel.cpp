/*
 * Shows the turns left in the current puzzle and counts down to the next refill. `StartMatchGame`
 * chooses the puzzle and its saved state, and until then the refreshing methods do nothing. Area
 * switches, regained focus and the end of a countdown all lead to `Refill`, which has the loader
 * check the count before it is drawn. `durCor` holds the one countdown, and `UpdatePanel` starts
 * another only when none is running.
 */
#include "kitchen/puzzle/turn_panel.h"

#include "core/player/user_match_game_loader.h"
#include "core/time/time_mgr.h"
#include "engine/base/saturate.h"
#include "engine/scene/node.h"
#include "engine/scene/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "kitchen/puzzle/match_game_catalogue.h"
#include "world/areas/area_mgr.h"

namespace {

constexpr float kTurnUpSec = 1;

}  // namespace

void MatchGameTurnPanel::InitPanel() { turnUpText->SetActive(false); }

// Both the puzzle and its state are kept by pointer, so they must outlive their use here.
void MatchGameTurnPanel::StartMatchGame(const MatchGameData& puzzle) {
  mGData = &puzzle;
  userMGState = &UserMatchGameLoader::Instance().GetUserMatchGameState(puzzle.type);
  StopCountdown();
}

// Entering the puzzle area refreshes only the number; the countdown waits for `FinishSwitch`.
void MatchGameTurnPanel::StartSwitch(AreaType area) {
  if (area != AreaType::match_game) return StopCountdown();
  if (mGData) Refill();
}

void MatchGameTurnPanel::FinishSwitch(AreaType area) {
  if (area != AreaType::match_game) return StopCountdown();
  UpdatePanel();
}

void MatchGameTurnPanel::OnApplicationFocus(bool focused) {
  if (focused) UpdatePanel();
}

void MatchGameTurnPanel::UpdatePanel() {
  if (!mGData || AreaMgr::Instance()->curAreaType != AreaType::match_game) return;
  Refill();
  if (!IsRefilling()) return StopCountdown();
  // A running countdown is left alone, since it reads the clock afresh each second.
  if (!durCor.IsRunning()) durCor = StartRoutine(ProcessDuraction());
}

void MatchGameTurnPanel::Refill() {
  UserMatchGameLoader::Instance().CheckCount(mGData->type);
  countText->SetText(std::to_string(userMGState->count));
}

// The check for an empty time also keeps `RemainingSec` from parsing one.
bool MatchGameTurnPanel::IsRefilling() const {
  return userMGState->count < mGData->maxCount && !userMGState->lastRefillTimeStr.empty();
}

int MatchGameTurnPanel::RemainingSec() const {
  const TimeMgr& time = TimeMgr::Instance();
  const DateTime since = time.ParseDateTime(userMGState->lastRefillTimeStr);
  // With a refill of 300 seconds begun 100.7 seconds ago, the elapsed time truncates to 100 and
  // 200 remain.
  return SaturatingSub(mGData->refillSec, TruncateToInt(time.GetCurTime().SecondsSince(since)));
}

void MatchGameTurnPanel::StopCountdown() {
  durCor.Stop();
  timeText->SetText("");
  timerObj->SetActive(false);
}

Routine MatchGameTurnPanel::ProcessDuraction() {
  timerObj->SetActive(true);
  // Read from the clock each second: game time falls behind it, most of all over a pause.
  for (int remaining = RemainingSec(); remaining > 0; remaining = RemainingSec()) {
    timeText->SetText(std::to_string(remaining));
    co_await Seconds(1);
  }
  // A routine of its own, so `StopCountdown`, which stops only `durCor`, does not cut the
  // animation short.
  StartRoutine(ProcessTurnUp());
  timeText->SetText("");
  co_await NextFrame();
  // Cleared first, or `UpdatePanel` would take this ending routine for a running countdown and not
  // start the next. The frame's wait matters when no time was left at the start: `UpdatePanel` has
  // stored the handle by then.
  durCor = {};
  UpdatePanel();
}

Routine MatchGameTurnPanel::ProcessTurnUp() {
  co_await NextFrame();
  Node& label = turnUpText->GetNode();
  label.SetActive(true);
  label.SetPosition(startRectTr->Position());
  // The previous run left the label faded out at the end position, so colour and place are both
  // reset.
  turnUpText->color = Color::White();
  TweenFade(*turnUpText, 0, kTurnUpSec).SetEase(Ease::InQuad);
  TweenMove(label, endRectTr->Position(), kTurnUpSec).OnComplete([&label] {
    label.SetActive(false);
  });
}
