#pragma once

#include <string>
#include <vector>

#include "core/save/stored_form.h"
#include "core/settings/game_setting.h"
#include "engine/scene/singleton.h"

struct EmployeeData;

/// What is saved of one waiter.
struct UserEmployeeState {
  std::string key;
  bool own = false;
  int count = 0;  ///< Copies drawn, the first included; a level-up does not spend them.
  int lv = 0;
  bool setup = false;  ///< On duty.

  const std::string& Id() const { return key; }
  bool CheckAbleToLvUp() const;

  RECORD_FIELDS(key, lv, count, own, setup);
  static constexpr StoredForm kStoredForm{
      .numbers = {{{"lv", 0, GameSetting::employee_max_lv}, {"count"}}}};
};

/// The hiring draw's own progress.
struct UserRandomPickState {
  int lv = 1;
  int count = 0;

  RECORD_FIELDS(lv, count);
  static constexpr StoredForm kStoredForm{
      .numbers = {{{"lv", 1, GameSetting::draw_max_lv}, {"count"}}}};
};

/// The player's waiters, who of them is on duty, and the level of the draw that hires them.
class UserEmployeeLoader : public Singleton<UserEmployeeLoader> {
 public:
  UserEmployeeLoader();

  void Init();

  /// Finds or creates the record, for any key.
  UserEmployeeState& GetUserEmployeeState(const std::string& key);
  bool CheckOwn(const std::string& key);

  void Employ(const std::string& key);
  void AddCount(const std::string& key, int count);
  void LvUp(const std::string& key);

  /// Counts one draw, whose result was `eData`.
  void AddRandomPickCount(const EmployeeData& eData);
  void LvUpRandomPick();

  bool CheckMaxSetup() const;
  bool CheckSetUp(const std::string& key) const;
  /// Does not enforce the limit: ask `CheckMaxSetup` first.
  void SetUp(const std::string& key);
  void Release(const std::string& key);

  /// The order means nothing, and callers may shuffle it.
  std::vector<UserEmployeeState*>& GetSetUpEmployee() { return setUpEmployees; }
  std::vector<UserEmployeeState*> GetCurUserEmployeeStates() const;

  UserRandomPickState userRandomPickState;

 private:
  void CheckDrawLvUp();
  void SaveRandomPick();

  std::vector<UserEmployeeState*> setUpEmployees;
};
