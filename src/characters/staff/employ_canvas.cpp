/*
 * Switches the tabs of the staff screen. A click on a tab goes through `EmployMgr` to
 * `EmployCanvas::ActiveCategory`, which changes the page, marks the tab, clears its red dot and
 * redraws. Only the current page is redrawn.
 */
#include "characters/staff/employ_canvas.h"

#include "characters/staff/employ_mgr.h"
#include "core/events/red_dot_mgr.h"
#include "core/sound/sound_mgr.h"
#include "engine/scene/node.h"

void EmployCategoryMainPanel::StartGame() {
  for (EmployCategoryPanel* panel : employCategoryPanels) panel->StartGame();
}

void EmployCategoryMainPanel::ActiveCategory(EmployType type) {
  // Null if no page has this type, in which case `UpdatePanel` does nothing.
  curPanel = GetEmployCategoryPanel(type);
  for (EmployCategoryPanel* panel : employCategoryPanels) panel->ActiveCategory(type);
}

void EmployCategoryMainPanel::UpdatePanel() {
  if (curPanel) curPanel->UpdatePanel();
}

EmployCategoryPanel* EmployCategoryMainPanel::GetEmployCategoryPanel(EmployType type) const {
  const auto found =
      std::ranges::find(employCategoryPanels, type, &EmployCategoryPanel::employType);
  return found == employCategoryPanels.end() ? nullptr : *found;
}

void EmployCategoryBtn::ActiveCategory(EmployType type) {
  selectedObj->SetActive(type == employType);
}

void EmployCategoryBtn::OnClickedBtn() {
  PlayClick();
  EmployMgr::Instance()->employCanvas->ActiveCategory(employType);
}

void EmployCanvas::OpenCanvas() {
  ActiveCanvas(true);
  ActiveCategory(EmployType::expert);
}

void EmployCanvas::ActiveCategory(EmployType type) {
  curEmployType = type;
  mainPanel->ActiveCategory(type);
  for (EmployCategoryBtn* tab : employCategoryBtns) tab->ActiveCategory(type);
  // Opening a tab counts as having seen its news. The draw's tab has no dot to clear here.
  if (type == EmployType::employee) SetRedDot(RedDotCategory::employ_employee, false);
  if (type == EmployType::expert) SetRedDot(RedDotCategory::employ_expert, false);
  // Comes after the page change, since it redraws whichever page `mainPanel` now holds as current.
  UpdateCanvas();
}
