/*
 * Collects tips in two steps: one habit taps the tip case of the current facility, the other taps
 * the button that receives the tips while the tip window is shown.
 */
#include "engine/scene/node.h"
#include "playtest/autoplay/player.h"
#include "world/benefits/benefit_state.h"
#include "world/facilities/facility_mgr.h"
#include "world/tips/tip_canvas.h"
#include "world/tips/tip_case_place.h"
#include "world/tips/tip_mgr.h"

namespace playtest {
namespace {

/// A case is worth the trip once it holds this many minutes of tips.
constexpr int kMinutesOfTips = 5;

const Habit kTakeTips("take tips", Priority::answer, [](Player& player) {
  return TipMgr::Instance()->tipCanvas->IsShown() && player.Tap("ReceiveTipBtn");
});

const Habit kOpenTipCase("open the tip case", Priority::serve, [](Player& player) {
  TipMgr& tips = *TipMgr::Instance();
  const FacilityType here = FacilityMgr::Instance()->curFacilityType;
  const int waiting = tips.GetTipState(here)->stackedTip;
  // At 12 gold a minute the case must hold 60, since 59 / 5 rounds down to 11. The test against 0
  // keeps an empty case from being tapped when the rate is 0.
  return waiting > 0 && waiting / kMinutesOfTips >= CurrentBenefits().GetMinPerGoldValue() &&
         player.Tap(tips.GetTipCasePlace(here)->tipStatePanel->GetNode());
});

}  // namespace
}  // namespace playtest
