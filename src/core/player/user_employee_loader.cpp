/*
 * Keeps the player's waiters, the list of those on duty and the progress of the hiring draw. The
 * waiter records belong to PlayerData(), and setUpEmployees points into them, so SetUp and Release
 * must change flag and list together. Changes to a waiter are saved at once; LvUp, SetUp and
 * Release also refresh the benefits. The draw has a record of its own under a separate key.
 */
#include "core/player/user_employee_loader.h"

#include <algorithm>

#include "characters/employees/employee_catalogue.h"
#include "core/player/quest_progress.h"
#include "core/player/user.h"
#include "core/player/user_achievement_loader.h"
#include "core/save/stored_records.h"
#include "core/settings/game_setting.h"
#include "engine/base/saturate.h"
#include "services/analytics/analytics.h"
#include "world/benefits/benefit_mgr.h"

namespace {

constexpr const char* kRandomPickKey = "USER_RANDOM_PICK_STATE_IDX";

}  // namespace

bool UserEmployeeState::CheckAbleToLvUp() const {
  // The row of the next level decides, not that of the present one. At level 3 with 10 asked for
  // level 4, 10 copies are enough and 9 are not. Without a next row the waiter is at the top, and
  // the answer is false.
  const EmployeeLvUpInfo* next =
      EmployeeLoader::Instance().GetEmployeeLvUpInfo(SaturatingAdd(lv, 1));
  return next && count >= next->count;
}

UserEmployeeLoader::UserEmployeeLoader() { Init(); }

void UserEmployeeLoader::Init() {
  setUpEmployees = GetCurUserEmployeeStates();
  userRandomPickState = LoadRecord(kRandomPickKey, UserRandomPickState{});
  // Applied to the loaded count before saving, so a stored level that lags behind the table is
  // raised at once.
  CheckDrawLvUp();
  SaveRandomPick();
}

UserEmployeeState& UserEmployeeLoader::GetUserEmployeeState(const std::string& key) {
  // The callback saves when a record has been added, so even CheckOwn can write when asked about a
  // new key.
  return PlayerData().userEmployeeStates.FindOrAdd(key, [] { PlayerData().SaveEmployee(); });
}

bool UserEmployeeLoader::CheckOwn(const std::string& key) { return GetUserEmployeeState(key).own; }

void UserEmployeeLoader::Employ(const std::string& key) {
  UserEmployeeState& state = GetUserEmployeeState(key);
  // Meant for the first copy, as it overwrites: a waiter with 6 copies at level 3 would drop to 1
  // and 1. Further copies go through AddCount.
  state.own = true;
  state.count = 1;
  state.lv = 1;
  PlayerData().SaveEmployee();
}

void UserEmployeeLoader::AddCount(const std::string& key, int count) {
  UserEmployeeState& state = GetUserEmployeeState(key);
  state.count = SaturatingAdd(state.count, count);
  PlayerData().SaveEmployee();
}

void UserEmployeeLoader::LvUp(const std::string& key) {
  UserEmployeeState& state = GetUserEmployeeState(key);
  // Neither checks nor spends copies, so the caller asks CheckAbleToLvUp first.
  state.lv = SaturatingAdd(state.lv, 1);
  PlayerData().SaveEmployee();
  UserAchievementLoader::Instance().AddAchievement(QuestMissionType::accum_employee_upgrade, 1);
  RefreshBenefits();
}

void UserEmployeeLoader::AddRandomPickCount(const EmployeeData& eData) {
  // The count rises first, so that the level check and the event both see this draw. The save
  // comes last and holds count and level together.
  userRandomPickState.count = SaturatingAdd(userRandomPickState.count, 1);
  CountForQuests(QuestMissionType::hire_employee_count);
  CheckDrawLvUp();
  AnalyticsHelper::EventLog("pickEmployee", {AnalyticsHelper::Retention(),
                                             {"count", std::to_string(userRandomPickState.count)},
                                             {"key", eData.key}});
  SaveRandomPick();
}

void UserEmployeeLoader::LvUpRandomPick() {
  userRandomPickState.lv = SaturatingAdd(userRandomPickState.lv, 1);
  SaveRandomPick();
}

void UserEmployeeLoader::CheckDrawLvUp() {
  // The draw climbs the waiters' own level table. Its first row is where everyone starts.
  const auto& rows = EmployeeLoader::Instance().GetEmployeeLvUpInfos();
  // There is no early exit, so the last row reached wins, which needs rows in rising order. With
  // counts 0, 10 and 30 for levels 1, 2 and 3, 12 draws give level 2 and 30 give level 3. Below
  // the second row the level is left as it is.
  for (std::size_t i = 1; i < rows.size(); ++i) {
    if (userRandomPickState.count >= rows[i].count) userRandomPickState.lv = rows[i].lv;
  }
}

void UserEmployeeLoader::SaveRandomPick() { SaveRecord(kRandomPickKey, userRandomPickState); }

bool UserEmployeeLoader::CheckMaxSetup() const {
  // Tests for at least the limit, since SetUp can go beyond it.
  return std::ssize(setUpEmployees) >= GameSetting::employee_setup_count;
}

bool UserEmployeeLoader::CheckSetUp(const std::string& key) const {
  return std::ranges::count(setUpEmployees, key, &UserEmployeeState::key) > 0;
}

void UserEmployeeLoader::SetUp(const std::string& key) {
  // Without this a second call would put the same pointer in the list twice, and the waiter would
  // fill two places.
  if (CheckSetUp(key)) return;
  UserEmployeeState& state = GetUserEmployeeState(key);
  state.setup = true;
  setUpEmployees.push_back(&state);
  PlayerData().SaveEmployee();
  RefreshBenefits();
}

void UserEmployeeLoader::Release(const std::string& key) {
  UserEmployeeState& state = GetUserEmployeeState(key);
  state.setup = false;
  // Compares addresses, which works because the list holds pointers to the set's own records. For
  // a waiter not on duty it removes nothing.
  std::erase(setUpEmployees, &state);
  PlayerData().SaveEmployee();
  RefreshBenefits();
}

std::vector<UserEmployeeState*> UserEmployeeLoader::GetCurUserEmployeeStates() const {
  // A waiter who has left the catalogue could never be released, and would hold a place for ever.
  return PlayerData().userEmployeeStates.Where([](const UserEmployeeState& state) {
    // The saved flag is left alone, so such a waiter is back on duty if the catalogue has the key
    // again.
    return state.setup && EmployeeLoader::Instance().GetEmployeeData(state.key);
  });
}
