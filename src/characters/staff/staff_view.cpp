/*
 * Assembles the staff feature: the manager, the main screen with its three tabs and pages, the
 * separate windows, and the HUD button that opens it. `BuildStaffScreens` adds `EmployMgr` first
 * and then gives it each window it builds. Tap handlers elsewhere reach the windows through that
 * manager, so its pointers must all be set before the player can tap anything.
 */
#include "characters/staff/staff_view.h"

#include "characters/staff/employ_canvas.h"
#include "characters/staff/employ_mgr.h"
#include "characters/staff/staff_parts_view.h"
#include "core/events/red_dot_mgr.h"
#include "core/hud/hud_layout.h"
#include "core/hud/main_ui.h"
#include "progression/rewards/reward_data.h"
#include "progression/unlocks/unlock_panels_view.h"

using namespace kit;

namespace {

// Also sets where the pages begin: 104 plus a gap of 16 leaves 120 at the top.
constexpr float kTabHeight = 104;

// Adds the tab to the canvas's list, in the order of the calls, and returns its node so that the
// caller can hang a red dot on it.
Node& BuildTab(EmployCanvas& canvas, Node& row, EmployType type, std::string name,
               std::string key) {
  const Tab look = TabButton(row, std::move(name), std::move(key));
  auto& tab = look.node.Add<EmployCategoryBtn>(type);
  tab.selectedObj = &look.selected;
  look.button.OnTap([&tab] { tab.OnClickedBtn(); });
  canvas.employCategoryBtns.push_back(&tab);
  return look.node;
}

EmployCanvas& BuildScreen(Node& scene) {
  auto& canvas = BuildGameScreen<EmployCanvas>(scene, "EmployCanvas", Layer::screen);
  const Frame frame =
      Sheet(canvas.GetNode(), "word_staff").ClosedBy(canvas, &EmployCanvas::ClickClose);

  Node& tabs = Row(frame.body, "Tabs", Dock(Edge::top, kTabHeight), 14);
  BuildRedDot(BuildTab(canvas, tabs, EmployType::expert, "ExpertTab", "word_experts"),
              RedDotCategory::employ_expert);
  BuildRedDot(BuildTab(canvas, tabs, EmployType::employee, "WaiterTab", "word_waiters"),
              RedDotCategory::employ_employee);
  // The returned node is ignored, as this tab gets no red dot.
  BuildTab(canvas, tabs, EmployType::employ_info, "DrawTab", "word_draw_waiter");

  Node& pages = Box(frame.body, "Pages", Fill({0, kTabHeight + 16, 0, 0}));
  canvas.mainPanel = &pages.Add<EmployCategoryMainPanel>();
  // Listed in the same order as the tabs. A braced list is evaluated from left to right, so the
  // pages are also built in that order.
  canvas.mainPanel->employCategoryPanels = {&BuildExpertPage(pages), &BuildWaiterPage(pages),
                                            &BuildDrawPage(pages)};
  return canvas;
}

void BuildOpenButton() {
  // The HUD must exist by now, since its canvas is used without a check.
  Node& mainHud = MainUIMgr::Instance()->mainUICanvas->GetNode();
  const Btn tile = TileButton(mainHud, "StaffBtn", hud::kStaff, "icons/staff", "word_staff");
  tile.Calls(tile.node.Add<EmployOpenBtn>(), &EmployOpenBtn::OnClickedBtn);
  BuildRedDot(tile.node, RedDotCategory::employ);
  // The gate is put on the button's own node, which also carries the red dot.
  GateButton(tile.node, FunctionType::employ);
}

}  // namespace

void BuildStaffScreens(Node& scene) {
  auto& mgr = scene.AddChild("EmployMgr").Add<EmployMgr>();
  mgr.employCanvas = &BuildScreen(scene);
  mgr.expertInfoCanvas = &BuildExpertWindow(scene);
  mgr.pickedEmployeeCanvas = &BuildDrawResult(scene);
  mgr.waiterInfoCanvas = &BuildWaiterWindow(scene);
  mgr.randonPickChanceInfoCanvas = &BuildDrawOdds(scene);
  BuildOpenButton();
}
