/*
 * Loads the waiter tables once into an `EmployeeSetting` and answers lookups over them, by key
 * through an index and by level, grade or animation through a row search. The constructor loads
 * first and indexes second, as the index is filled from the loaded rows. The paid draw takes two
 * calls: `UpdateRandonChance` turns the player's draw level into one weight for each waiter, and
 * `RandomPick` draws a key from those weights and resolves it to a row. Tips are a percentage that
 * grows with the level, applied to what a menu pays.
 */
#include "characters/employees/employee_catalogue.h"

#include "characters/figure_art.h"
#include "core/player/user_employee_loader.h"
#include "core/settings/game_setting.h"
#include "core/tables/table.h"
#include "engine/base/saturate.h"
#include "world/benefits/benefit_state.h"

namespace {

void ReadChances(const TableRow& row, RandomPickInfo& info) {
  for (const auto& [grade, chance] :
       row.GetPairs<EmployeeGradeType, float>("gradeInfos", "chanceInfos")) {
    info.AddGradeChance(grade, chance);
  }
}

}  // namespace

const EmployeeAnim* EmployeeData::GetAnimInfo(EmployeeAnimType type) const {
  return FindRow(employeeAnims, &EmployeeAnim::animType, type);
}

// Growth is linear, and only the first entry of each list counts. With 10 in `initValues` and 2 in
// `upgradeValues`, level 3 gives 10 + 2 + 2 = 14; level 1 or anything below it gives 10.
float EmployeeData::GeMultiTip(int lv) const {
  if (initValues.empty() || upgradeValues.empty()) return 0;
  float percent = initValues.front();
  for (int level = 1; level < lv; ++level) percent += upgradeValues.front();
  return percent;
}

int EmployeeData::GetWaiterTip(const MenuData& menu, int lv) const {
  const auto pay = static_cast<float>(CurrentBenefits().GetPayGoldWithBenefit(menu));
  // The fraction is dropped: 14 percent of a pay of 55 is 7.7 and tips 7, while 14 percent of 5
  // tips nothing.
  return TruncateToInt(GeMultiTip(lv) * 0.01f * pay);
}

void RandomPickInfo::AddGradeChance(EmployeeGradeType grade, float chance) {
  // `emplace` leaves an existing entry alone, so a grade that is listed twice keeps its first
  // chance.
  gradeChanceDic.emplace(grade, chance);
}

float RandomPickInfo::GetChance(EmployeeGradeType grade) const {
  auto found = gradeChanceDic.find(grade);
  // With C at 60 and B at 30, a waiter of grade A weighs 60. If C is missing too, the weight is 0.
  if (found == gradeChanceDic.end()) found = gradeChanceDic.find(EmployeeGradeType::C);
  return found == gradeChanceDic.end() ? 0 : found->second;
}

void EmployeeSetting::LoadData() {
  const TableRow setting = TableRow::Open("Setting/EmployeeSetting");
  employeeDatas =
      ReadTable<EmployeeData>("Json/EmployeeData", [&](const TableRow& row, EmployeeData& data) {
        // Both `GetEmployeeData` and the draw identify a waiter by this key alone, so two rows
        // must not share it.
        row.RequireUnique("key");
        data.initValues = row.Get<std::vector<float>>("initValue");
        data.upgradeValues = row.Get<std::vector<float>>("upgradeValue");
        data.unlockConditionData = ReadConditionColumns(row);
        // The art is looked up by `data.key`, which must already be filled from the row at this
        // point.
        const FigureArt art(setting, data.key);
        data.thum = art.Thum();
        data.employeeAnims = art.Animations<EmployeeAnim>("employeeAnims");
      });
  gradeInfos = setting.Rows<EmployeeGradeTypeInfo>("gradeInfos");
  employeeLvUpInfos = ReadTable<EmployeeLvUpInfo>("Json/EmployeeLvUpInfoData");
  randomPickInfos = ReadTable<RandomPickInfo>("Json/EmployeeRandomPickInfo", ReadChances);
  drawLvUpInfos = ReadTable<DrawLvUpInfo>("Json/DrawLvUpInfo");
}

EmployeeLoader::EmployeeLoader() {
  employeeSetting.LoadData();
  employeeSetting.InitSetting();
  // A level without a row is only reported and loading goes on; `UpdateRandonChance` copes with
  // the gap by leaving the draw empty.
  for (int lv = 1; lv <= GetDrawMaxLv(); ++lv) {
    if (!GetRandomPickInfo(lv)) {
      Log::Error("Json/EmployeeRandomPickInfo: no sound row for level {}, so its draw gives nobody",
                 lv);
    }
  }
}

const EmployeeData* EmployeeLoader::GetEmployeeData(const std::string& key) const {
  return employeeSetting.employeeDic.Find(key);
}

const EmployeeGradeTypeInfo* EmployeeLoader::GetEmployeeGradeTypeInfo(
    EmployeeGradeType grade) const {
  return FindRow(employeeSetting.gradeInfos, &EmployeeGradeTypeInfo::gradeType, grade);
}

const EmployeeLvUpInfo* EmployeeLoader::GetEmployeeLvUpInfo(int lv) const {
  return FindRow(employeeSetting.employeeLvUpInfos, &EmployeeLvUpInfo::lv, lv);
}

// The catalogue row has no say here: the answer rests on the player's state alone.
bool EmployeeLoader::CheckToLvUp(const EmployeeData&, const UserEmployeeState& state) const {
  return state.CheckAbleToLvUp();
}

int EmployeeLoader::GetEmployeeMaxLv() const { return GameSetting::employee_max_lv; }

const RandomPickInfo* EmployeeLoader::GetRandomPickInfo(int lv) const {
  return FindRow(employeeSetting.randomPickInfos, &RandomPickInfo::lv, lv);
}

int EmployeeLoader::GetDrawMaxLv() const { return GameSetting::draw_max_lv; }

void EmployeeLoader::UpdateRandonChance() {
  // Cleared before the lookup, so a draw level without a row leaves no chances at all instead of
  // those of the level before.
  randomChances.Clear();
  const RandomPickInfo* odds =
      GetRandomPickInfo(UserEmployeeLoader::Instance().userRandomPickState.lv);
  if (!odds) return;
  for (const EmployeeData& waiter : GetEmployeeDatas()) {
    // The weight goes to each waiter, not to the grade as a whole. With one C waiter at 60 and two
    // B waiters at 30 each, the total is 120 and grade B comes up half the time, so adding a
    // waiter to a grade shifts the odds of all the others.
    randomChances.Add(waiter.key, odds->GetChance(waiter.gradeType));
  }
}

const EmployeeData* EmployeeLoader::RandomPick() const {
  const auto key = randomChances.Draw();
  return key ? GetEmployeeData(*key) : nullptr;
}
