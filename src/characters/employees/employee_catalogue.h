#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/tables/lookup.h"
#include "core/weighted_draw.h"
#include "engine/base/record.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/singleton.h"
#include "progression/unlocks/unlock_condition.h"

struct MenuData;
struct UserEmployeeState;

NAMED_ENUM(EmployeeGradeType, C, B, A, S, SS);
NAMED_ENUM(EmployeeAnimType, idle, serving, count);

/// The frames of one of a waiter's animations.
struct EmployeeAnim {
  EmployeeAnimType animType{};
  std::vector<Sprite> sprites;
  float loopSec = 0;
  RECORD_FIELDS(animType, loopSec);
};

/// One waiter. Its name is the text `key` + "_name".
struct EmployeeData {
  std::string key;
  Sprite thum;
  EmployeeGradeType gradeType{};
  std::vector<float> initValues;     ///< The first is the tip at level 1, in percent.
  std::vector<float> upgradeValues;  ///< The first is what each further level adds.
  std::vector<EmployeeAnim> employeeAnims;
  UnlockConditionData unlockConditionData;
  RECORD_FIELDS(key, gradeType);

  const EmployeeAnim* GetAnimInfo(EmployeeAnimType type) const;
  /// The tip in percent of what the customer pays.
  float GeMultiTip(int lv) const;
  int GetWaiterTip(const MenuData& menu, int lv) const;
};

/// The copies of a waiter, counted from the first, that a level needs. It serves every grade.
struct EmployeeLvUpInfo {
  EmployeeGradeType gradeType{};
  int lv = 0;
  int count = 0;
  RECORD_FIELDS(gradeType, lv, count);
};

/// The pictures that mark a waiter's grade.
struct EmployeeGradeTypeInfo {
  EmployeeGradeType gradeType{};
  Sprite thumSprite;
  Sprite widthSprite;
  Sprite bgSprite;
  RECORD_FIELDS(gradeType, thumSprite, widthSprite, bgSprite);
};

/// The odds of the draw at one draw level.
struct RandomPickInfo {
  int lv = 0;
  int count = 0;
  std::map<EmployeeGradeType, float> gradeChanceDic;
  RECORD_FIELDS(lv, count);

  void AddGradeChance(EmployeeGradeType grade, float chance);
  /// The weight of each waiter of the grade. A grade that is not listed has grade C's.
  float GetChance(EmployeeGradeType grade) const;
};

/// The number of draws that reaches a draw level.
struct DrawLvUpInfo {
  int lv = 0;
  int count = 0;
  RECORD_FIELDS(lv, count);
};

using RandomEmployeeChance = WeightedDraw<std::string>::Chance;

/// What `EmployeeLoader` reads from its tables.
struct EmployeeSetting {
  std::vector<EmployeeData> employeeDatas;
  std::vector<EmployeeLvUpInfo> employeeLvUpInfos;
  std::vector<EmployeeGradeTypeInfo> gradeInfos;
  std::vector<RandomPickInfo> randomPickInfos;
  std::vector<DrawLvUpInfo> drawLvUpInfos;
  RowIndex<EmployeeData> employeeDic;

  void LoadData();
  void InitSetting() { employeeDic.Add(employeeDatas); }
};

/// The catalogue of waiters, and the paid draw that picks one of them.
class EmployeeLoader : public Singleton<EmployeeLoader> {
 public:
  EmployeeLoader();

  const EmployeeData* GetEmployeeData(const std::string& key) const;
  const std::vector<EmployeeData>& GetEmployeeDatas() const {
    return employeeSetting.employeeDatas;
  }
  const EmployeeGradeTypeInfo* GetEmployeeGradeTypeInfo(EmployeeGradeType grade) const;

  const EmployeeLvUpInfo* GetEmployeeLvUpInfo(int lv) const;
  const std::vector<EmployeeLvUpInfo>& GetEmployeeLvUpInfos() const {
    return employeeSetting.employeeLvUpInfos;
  }
  bool CheckToLvUp(const EmployeeData& eData, const UserEmployeeState& state) const;
  int GetEmployeeMaxLv() const;

  const RandomPickInfo* GetRandomPickInfo(int lv) const;
  const std::vector<DrawLvUpInfo>& GetDrawLvUpInfos() const {
    return employeeSetting.drawLvUpInfos;
  }
  int GetDrawMaxLv() const;

  /// Sets the draw's odds by the player's draw level. They hold until the next call.
  void UpdateRandonChance();
  const std::vector<RandomEmployeeChance>& GetRandomChances() const {
    return randomChances.Chances();
  }
  /// Any waiter, owned or not; null before the odds were set.
  const EmployeeData* RandomPick() const;

 private:
  EmployeeSetting employeeSetting;
  WeightedDraw<std::string> randomChances;
};
