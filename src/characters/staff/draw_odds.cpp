/*
 * Shows the chance of each grade at the draw's present level and at the next. `InitCanvas` sets
 * the fixed artwork once and closes the window, while the chances are read anew at each opening.
 */
#include "characters/staff/draw_odds.h"

#include "characters/employees/employee_catalogue.h"
#include "core/player/user_employee_loader.h"
#include "core/text/decimal_text.h"
#include "engine/base/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace {

constexpr const char* kNoChance = "-";

std::string ChanceText(int lv, EmployeeGradeType grade) {
  const RandomPickInfo* odds = EmployeeLoader::Instance().GetRandomPickInfo(lv);
  // A level without odds shows a dash, not a chance of zero.
  return odds ? DecimalText(odds->GetChance(grade)) + "%" : kNoChance;
}

}  // namespace

void RandomPickChanceInfoPanel::InitPanel() {
  const auto* gradeTypeInfo = EmployeeLoader::Instance().GetEmployeeGradeTypeInfo(gradeType);
  SetActive(gradeTypeInfo != nullptr);
  if (gradeTypeInfo) gradeIconImg->SetSprite(gradeTypeInfo->widthSprite);
}

void RandomPickChanceInfoPanel::UpdatePanel() {
  const int lv = UserEmployeeLoader::Instance().userRandomPickState.lv;
  const bool atMax = lv >= EmployeeLoader::Instance().GetEmployeeMaxLv();
  curChanceText->SetText(ChanceText(lv, gradeType));
  // With a top level of 10, level 9 shows the odds of 9 and 10, but level 10 shows its own and a
  // dash.
  nextChanceText->SetText(atMax ? kNoChance : ChanceText(lv + 1, gradeType));
}

void RandonPickChanceInfoCanvas::InitCanvas() {
  for (RandomPickChanceInfoPanel* row : randomPickChanceInfoPanels) row->InitPanel();
  SetActive(false);
}

void RandonPickChanceInfoCanvas::OpenChanceInfo() {
  SetActive(true);
  for (RandomPickChanceInfoPanel* row : randomPickChanceInfoPanels) row->UpdatePanel();
}
