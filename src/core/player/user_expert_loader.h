#pragma once

#include <string>
#include <vector>

#include "core/save/stored_form.h"
#include "core/settings/game_setting.h"
#include "engine/scene/singleton.h"

enum class ExpertType;
struct ExpertData;
struct ExpertInfo;

/// What is saved of one expert.
struct UserExpertState {
  std::string key;
  int lv = 1;
  int count = 0;  ///< Skill points; a level-up does not spend them.
  bool own = false;
  bool setUp = false;

  const std::string& Id() const { return key; }
  const ExpertData* expertData() const;
  bool CheckAbleToLvUp() const;

  RECORD_FIELDS(key, lv, count, own, setUp);
  static constexpr StoredForm kStoredForm{
      .numbers = {{{"lv", 1, GameSetting::expert_max_lv}, {"count"}}}};
};

/// The player's experts, their levels and skill points, and the one of each type who is on duty.
class UserExpertLoader : public Singleton<UserExpertLoader> {
 public:
  /// Finds or creates the record, for any key. A new one goes out with the next save.
  UserExpertState& GetUserExpertState(const std::string& key);
  bool CheckOwnExpert(const std::string& key);
  bool CheckSetUpExpert(const std::string& key);

  /// Hires the expert, with announcement and rewards; false when already owned.
  bool AddExpert(const ExpertInfo& info);
  /// Only owns the expert. One who is already owned keeps level and points.
  void AddExpert(const std::string& key);

  void LvUp(const std::string& key);
  void LvUp(const ExpertInfo& info);
  void AddSkillful(const std::string& key, int c);
  void AddSkillful(const ExpertInfo& info, int c);

  /// Takes the place of the expert of the same type.
  void SetUp(const ExpertInfo& info);
  void Release(const std::string& key);

  UserExpertState* GetSetUpUserExpertState(ExpertType eType) const;
  std::vector<UserExpertState*> GetOwnExpertStates() const;
};
