/*
 * Keeps the gold waiting in the two tip cases, from earning to payout. StartGame loads the saved
 * amounts, adds what was earned since the last saved time and starts the minute tick. Each tick
 * adds to the cases that are in place and saves amounts and time together. Collecting takes gold
 * out of a case first, then pays it with its bonuses. The capacity from the current benefits
 * limits the amounts throughout.
 */
#include "world/tips/tip_mgr.h"

#include "characters/experts/expert.h"
#include "characters/experts/expert_catalogue.h"
#include "characters/experts/expert_mgr.h"
#include "core/player/user.h"
#include "core/player/user_achievement_loader.h"
#include "core/player/user_expert_loader.h"
#include "core/save/save_loader.h"
#include "core/sound/sound_mgr.h"
#include "core/time/time_mgr.h"
#include "engine/base/saturate.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "progression/quests/quest_mission_type.h"
#include "progression/tutorial/tutorial_mgr.h"
#include "services/analytics/analytics.h"
#include "services/notifications/notification_mgr.h"
#include "world/benefits/benefit_state.h"
#include "world/facilities/facility.h"
#include "world/facilities/facility_mgr.h"
#include "world/furniture/interior.h"
#include "world/tips/tip_canvas.h"
#include "world/tips/tip_case_place.h"
#include "world/wealth/wealth_mgr.h"

namespace {

constexpr int kMinuteSec = 60;
constexpr float kRemindAfterSec = 24 * 60 * 60;
constexpr int kAdMultiplier = 2;

std::string SaveKeyOf(const TipState& state) {
  return TipMgr::STACKED_TIP_VALUE_IDX + NameOf(state.facilityType);
}

void Save(const TipState& state) {
  SaveLoader::Instance().SetInt(SaveKeyOf(state), state.stackedTip);
}

int CapacityOf(const TipState& state) {
  return CurrentBenefits().GetMaxTipCapacity(state.facilityType);
}

// With 90 in a case that holds 100, adding 20 leaves 100 and the other 10 are lost. The sum
// saturates, so a huge gain cannot wrap round to a negative amount before the cut.
void Stack(TipState& state, int gold) {
  state.stackedTip = std::min(SaturatingAdd(state.stackedTip, gold), CapacityOf(state));
}

}  // namespace

void TipMgr::Awake() { tipCanvas->InitCanvas(); }

void TipMgr::StartGame() {
  const SaveLoader& save = SaveLoader::Instance();
  const std::string lastTick = save.GetStr(LAST_ADD_TIP_TIME_IDX);
  // With no saved time there is nothing to measure from, so nothing was earned.
  const int earnedAway =
      lastTick.empty() ? 0 : CalculateTip(TimeMgr::Instance().ParseDateTime(lastTick));
  for (TipState& state : tipStates) {
    state.stackedTip = save.GetInt(SaveKeyOf(state), 0, kSavedCount);
    // Each case gets the full sum; it is not shared out between them.
    Stack(state, earnedAway);
  }

  const TipState& bakery = *GetTipState(FacilityType::bakery);
  // The first test rules out a capacity of zero, where an empty case would count as full.
  const bool full = bakery.stackedTip > 0 && bakery.stackedTip == CapacityOf(bakery);
  if (full && !IsTutorialing()) tipCanvas->OpenTip(bakery);

  UpdateTipState();
  // Stores the present as the last tick, so that the next start does not pay the same minutes
  // again.
  SaveTipsAndTime();
  StartRoutine(TickEveryMinute());
}

void TipMgr::StartSwitch(AreaType aType) {
  if (aType == AreaType::bakery) UpdateTipState();
}

int TipMgr::CalculateTip(DateTime last) const {
  // The time manager counts a past moment as negative, so the sign is turned: -150 becomes 150
  // seconds, which is 2 whole minutes. A saved time that lies in the future comes out negative and
  // is raised to zero below.
  const int secondsAway = SaturatingSub(0, TimeMgr::Instance().GetTotalSecBetweenCurTime(last));
  const int minutes = std::max(secondsAway / kMinuteSec, 0);
  return SaturatingMul(CurrentBenefits().GetMinPerGoldValue(), minutes);
}

Routine TipMgr::TickEveryMinute() {
  for (;;) {
    co_await Seconds(kMinuteSec);
    AddTip();
  }
}

void TipMgr::AddTip() {
  const int add = CurrentBenefits().GetMinPerGoldValue();
  for (TipState& state : tipStates) {
    // A facility without a case earns nothing in this tick. The check also proves that the place
    // exists, so it can be dereferenced below.
    if (!CheckHaveTip(state.facilityType)) continue;
    Stack(state, add);
    const TipCasePlace& place = *GetTipCasePlace(state.facilityType);
    if (auto* tipCase = dynamic_cast<TipCaseInterior*>(place.curInterior)) tipCase->PlayEffect();
    place.tipStatePanel->SetTip(state.stackedTip, add);
  }
  SaveTipsAndTime();
  tipCanvas->UpdateCanvas();
  // This shows the amounts again with an addition of 0, which leaves the number that has just
  // begun to float undisturbed.
  UpdateTipState();
}

void TipMgr::SaveTipsAndTime() const {
  for (const TipState& state : tipStates) Save(state);
  SaveLoader::Instance().SetStr(LAST_ADD_TIP_TIME_IDX, TimeMgr::Instance().GetCurTimeToString());
}

void TipMgr::UpdateTipState() {
  for (TipState& state : tipStates) {
    // A fallen capacity really removes the surplus; it does not come back when the capacity rises
    // again.
    state.stackedTip = std::min(state.stackedTip, CapacityOf(state));
    if (TipCasePlace* place = GetTipCasePlace(state.facilityType)) {
      place->tipStatePanel->SetTip(state.stackedTip, 0);
    }
  }
}

// The pointer leads into the manager's own array. TipCanvas holds on to it and sees later changes
// through it.
TipState* TipMgr::GetTipState(FacilityType fType) {
  const auto state = std::ranges::find(tipStates, fType, &TipState::facilityType);
  return state == tipStates.end() ? nullptr : &*state;
}

TipCasePlace* TipMgr::GetTipCasePlace(FacilityType fType) const {
  const Facility* facility = FacilityMgr::Instance()->GetFacility(fType);
  if (!facility) return nullptr;
  // The garden's case stands in a slot type of its own.
  const InteriorPlaceType slot =
      fType == FacilityType::garden ? InteriorPlaceType::g_tipcase : InteriorPlaceType::tipcase;
  return dynamic_cast<TipCasePlace*>(facility->GetInteriorPlace(slot));
}

bool TipMgr::CheckHaveTip(FacilityType fType) const {
  const TipCasePlace* place = GetTipCasePlace(fType);
  return place && place->curInterior;
}

void TipMgr::OpenTip(FacilityType fType) {
  if (const TipState* state = GetTipState(fType)) tipCanvas->OpenTip(*state);
}

void TipMgr::Collect(FacilityType fType, int tip, bool fromAd) {
  TipState* state = GetTipState(fType);
  if (!state) return;
  // The case may have been emptied while the ad was on its way.
  tip = std::min(tip, state->stackedTip);
  // The gold leaves the case, and the lower amount is saved, before anything is paid. If the
  // window showed 80 but the case now holds 50, just 50 are taken.
  state->stackedTip -= tip;
  Save(*state);

  // Doubling comes first, then the benefit's factor, then the fraction is dropped. 50 from an ad
  // make 100, and a factor of 1.5 turns that into 150.
  const auto earned = static_cast<float>(SaturatingMul(tip, fromAd ? kAdMultiplier : 1));
  AddReward(fType, TruncateToInt(earned * CurrentBenefits().multiTipcaseGold()), fromAd);
}

// Expects the final sum, with doubling and bonus already in it. Achievement, wallet, analytics and
// the coin effect all use this same number.
void TipMgr::AddReward(FacilityType fType, int gold, bool fromAd) {
  UserAchievementLoader::Instance().AddAchievement(QuestMissionType::accum_gold, gold);
  User::Instance().AddGold(gold, "ingame", fromAd ? "tip_ad2x" : "tip");
  // The expert at work, as for the bonus: one set up since the start is not yet there.
  if (const Expert* expert =
          ExpertMgr::Instance()->GetExpertWithExpertType(ExpertType::gold_per_min_buff)) {
    UserExpertLoader::Instance().AddSkillful(expert->key, 1);
  }
  // The reminder is set for 24 hours after this collection.
  NotificationMgr::Instance()->AddNotification(NotificationType::full_tip, kRemindAfterSec);
  // Collect has already lowered the amount, and this brings the label up to date.
  UpdateTipState();
  AnalyticsHelper::EventLog("receiveTip",
                            {AnalyticsHelper::Retention(), {"tip", std::to_string(gold)}});

  PlaySound(SoundEffectName::get_wealth);
  // The coins start from the case's position on the screen. The facility must have a tip case
  // place here, because the result is used without a check.
  const Vec2 from = Camera::MainWorldToScreen() * GetTipCasePlace(fType)->GetNode().Position();
  WealthMgr::Instance()->ShowWealthUIEffect(WealthType::gold, from, gold);
}
