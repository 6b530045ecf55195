/*
 * Builds the waiters' page and the waiter window, and connects their widgets to the components
 * that run them. The page gets one blank entry for each waiter in the catalogue; an entry learns
 * which waiter it shows through its panel, not here. The window's components receive their
 * pointers here and use them without checks, so each must be set before the window is first
 * opened.
 */
#include "characters/employees/employee_catalogue.h"
#include "characters/staff/staff_parts_view.h"
#include "characters/staff/waiter_tab.h"
#include "characters/staff/waiter_window.h"

using namespace kit;

namespace {

EmployeeItemPanel& BuildEntry(Node& grid) {
  const StaffCard card = BuildStaffCard(grid, "Waiter");
  auto& entry = card.node.Add<EmployeeItemPanel>();
  // Captures the component and not `card`, which is a local that ends with this function while the
  // button goes on.
  card.button.OnTap([&entry] { entry.OnClickedPanel(); });
  entry.portrait = &card.portrait;
  // Read before any waiter is set, so this is the background that the card is built with.
  entry.baseBgSprite = card.portrait.bgImg->GetSprite();
  entry.nameText = &card.name;
  entry.lvText = &card.level;
  entry.redDotObj = &card.dot;
  entry.setUpBtn = &BuildDutyButton<EmployeeSetUpBtn>(card.node);
  entry.pickBtnObj =
      &TextButton(card.node, "ToDrawBtn", kStaffCardFoot, Tone::yellow, "word_draw_waiter")
           .Calls(entry, &EmployeeItemPanel::OnClickedPick)
           .node;
  return entry;
}

}  // namespace

EmployCategoryPanel& BuildWaiterPage(Node& pages) {
  const Scroller grid = BuildStaffGrid(pages, "WaiterList");
  auto& page = grid.view.GetNode().Add<EmployeeCategoryPanel>();
  page.employeeItemPanels.resize(EmployeeLoader::Instance().GetEmployeeDatas().size());
  for (EmployeeItemPanel*& entry : page.employeeItemPanels) entry = &BuildEntry(grid.content);
  return page;
}

WaiterInfoCanvas& BuildWaiterWindow(Node& scene) {
  auto& canvas = BuildGameScreen<WaiterInfoCanvas>(scene, "WaiterInfoCanvas", Layer::info);
  const Frame frame = Dialog(canvas.GetNode()).ClosedBy(canvas, &WaiterInfoCanvas::OnClickedClose);
  canvas.nameText = &frame.title;
  canvas.portrait = &BuildWindowPortrait(frame.body);
  Translate(Paragraph(frame.body, "Info", kDialogWidth), "message_waiter_info");
  canvas.infoContainer = &frame.body.Add<WaiterEffectInfoContainer>();
  // One line is enough, since `UpdateContainer` lists a single detail, the tip.
  canvas.infoContainer->effectInfoPanels = BuildDetailLines(frame.body, 1);

  auto& level = BuildLevelPanel<EmployeeUpgradeStatePanel>(frame.body);
  const Btn look =
      TextButton(level.GetNode(), "LvUpBtn", kStaffLvUpSpot, Tone::green, "word_train_staff");
  // The behaviour sits on the same node as its look. `UpdatePanel` hands the waiter's state to
  // this button, so it must be set as well.
  level.lvUpBtn = &look.node.Add<EmployeeLvUpBtn>();
  DressLvUpButton(*level.lvUpBtn, look);
  canvas.updateStatePanel = &level;
  return canvas;
}
