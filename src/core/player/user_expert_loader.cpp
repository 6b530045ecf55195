/*
 * Manages the player's experts: hiring, levels, skill points and who is on duty for each type. The
 * records belong to PlayerData(), and duty is only the setUp flag, found by searching rather than
 * kept in a list. Changes of ownership, level or duty save first and then refresh the benefits,
 * while skill points are just saved. A record's key may have no catalogue row, so the searches
 * check for one.
 */
#include "core/player/user_expert_loader.h"

#include "characters/experts/expert_catalogue.h"
#include "characters/experts/expert_info.h"
#include "characters/experts/expert_mgr.h"
#include "core/events/red_dot_mgr.h"
#include "core/player/reward_grants.h"
#include "core/player/user.h"
#include "core/settings/game_setting.h"
#include "engine/base/saturate.h"
#include "progression/unlocks/unlock_mgr.h"
#include "services/analytics/analytics.h"
#include "world/benefits/benefit_mgr.h"

namespace {

void SaveAndRefreshBenefits() {
  PlayerData().SaveExpert();
  RefreshBenefits();
}

}  // namespace

const ExpertData* UserExpertState::expertData() const {
  return ExpertLoader::Instance().GetExpertData(key);
}

bool UserExpertState::CheckAbleToLvUp() const {
  const ExpertData* row = expertData();
  // The level limit is tested before the table is asked, so no count is looked up for the top
  // level. The present level is the argument: if GetUpgradeSkillfulCount(2) is 30, an expert at
  // level 2 needs 30 points.
  return row && lv < GameSetting::expert_max_lv && count >= row->GetUpgradeSkillfulCount(lv);
}

UserExpertState& UserExpertLoader::GetUserExpertState(const std::string& key) {
  if (UserExpertState* state = PlayerData().userExpertStates.Find(key)) return *state;
  // Even the two Check functions come through here, so asking about a new key leaves an unowned
  // record behind.
  return PlayerData().userExpertStates.Add({key});
}

bool UserExpertLoader::CheckOwnExpert(const std::string& key) {
  return GetUserExpertState(key).own;
}

bool UserExpertLoader::CheckSetUpExpert(const std::string& key) {
  return GetUserExpertState(key).setUp;
}

bool UserExpertLoader::AddExpert(const ExpertInfo& info) {
  const ExpertData& expert = *info.expertData;
  if (CheckOwnExpert(expert.key)) return false;
  // Ownership is saved before the announcement and the rewards, so both find the expert already
  // owned, and a repeated call ends above without granting twice.
  AddExpert(expert.key);
  AnnounceUnlock(&expert);
  GrantRewards(expert.rewardDatas, "reward", "manager_open", true);
  AnalyticsHelper::EventLog("purchaseExpert", {AnalyticsHelper::Retention(), {"key", expert.key}});
  UserMainQuestLoader::Instance().AddMainQuest(QuestMissionType::purchase_expert, 0);
  return true;
}

void UserExpertLoader::AddExpert(const std::string& key) {
  UserExpertState& state = GetUserExpertState(key);
  if (state.own) return;
  state.own = true;
  state.lv = 1;
  // AddSkillful does not ask for ownership, so points may have gathered before the hiring; they
  // start again from 0 here.
  state.count = 0;
  SaveAndRefreshBenefits();
}

void UserExpertLoader::LvUp(const std::string& key) {
  UserExpertState& state = GetUserExpertState(key);
  // Does not test the limit or the points: CheckAbleToLvUp is for the caller to ask.
  state.lv = SaturatingAdd(state.lv, 1);
  SaveAndRefreshBenefits();
}

void UserExpertLoader::LvUp(const ExpertInfo& info) { LvUp(info.expertData->key); }

void UserExpertLoader::AddSkillful(const std::string& key, int c) {
  UserExpertState& state = GetUserExpertState(key);
  state.count = SaturatingAdd(state.count, c);
  // Tested after the points are added, so the very gain that reaches the threshold lights both
  // dots. Nothing here puts them out.
  if (state.CheckAbleToLvUp()) {
    SetRedDot(RedDotCategory::employ, true);
    SetRedDot(RedDotCategory::employ_expert, true);
  }
  PlayerData().SaveExpert();
}

void UserExpertLoader::AddSkillful(const ExpertInfo& info, int c) {
  AddSkillful(info.expertData->key, c);
}

void UserExpertLoader::SetUp(const ExpertInfo& info) {
  // The search has to come before the new flag is set, or it could find the newcomer instead.
  // ExpertMgr may be absent, and then only the record changes. The flag is cleared directly
  // because Release would save and refresh the benefits with the place still empty.
  if (UserExpertState* onDuty = GetSetUpUserExpertState(info.expertData->expertType)) {
    if (ExpertMgr* scene = ExpertMgr::Instance()) scene->Release(onDuty->key);
    onDuty->setUp = false;
  }
  GetUserExpertState(info.expertData->key).setUp = true;
  PlayerData().SaveExpert();
  RefreshBenefits();
}

void UserExpertLoader::Release(const std::string& key) {
  GetUserExpertState(key).setUp = false;
  SaveAndRefreshBenefits();
}

UserExpertState* UserExpertLoader::GetSetUpUserExpertState(ExpertType eType) const {
  return PlayerData().userExpertStates.FindIf([eType](const UserExpertState& state) {
    // An expert on duty whose row is gone matches no type. With nobody on duty for the type the
    // result is null.
    const ExpertData* row = state.setUp ? state.expertData() : nullptr;
    return row && row->expertType == eType;
  });
}

std::vector<UserExpertState*> UserExpertLoader::GetOwnExpertStates() const {
  // Owned experts without a row are left out, so callers can use expertData() on each result.
  return PlayerData().userExpertStates.Where(
      [](const UserExpertState& state) { return state.own && state.expertData(); });
}
