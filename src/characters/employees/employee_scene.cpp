/*
 * Adds the `EmployeeMgr` node and hands it two builder functions, one for a waiter and one for a
 * tip panel. The bakery must be built before `BuildEmployees` runs, since the tip panels hang from
 * its world canvas.
 */
#include "characters/employees/employee_scene.h"

#include "characters/employees/employee.h"
#include "characters/employees/employee_mgr.h"
#include "characters/figure_view.h"
#include "engine/graphics/particle_system.h"
#include "ui_kit/kit.h"
#include "world/facilities/facility_scene.h"

namespace {

Employee& BuildWaiter(Node& parent) {
  Node& node = parent.AddChild("Waiter");
  auto& waiter = node.Add<Employee>();
  waiter.animMgr = &BuildFigure<EmployeeAnimMgr>(node);
  // `EmployeeMgr` starts the tip panel at this point, above the waiter's origin, and the panel
  // rises from there.
  waiter.tipTr = &node.AddChild("TipPoint", {0, 1.5f});

  // It comes out of nowhere, so it comes in a puff of flour.
  const ParticleStyle flour{.sprites = {"effects/puff"},
                            .burst = 5,
                            .lifeSec = {0.3f, 0.45f},
                            .speed = {110, 170},
                            .size = {36, 54}};
  // Waiter figures are hidden and reused, so the puff is tied to being enabled and plays again at
  // each appearance.
  node.AddChild("Puff", {0, 0.4f}).Add<ParticleSystem>(flour).playOnEnable = true;
  return waiter;
}

WaiterTipPanel& BuildTip(Node& worldCanvas) {
  Label& text =
      kit::Text(worldCanvas, "WaiterTip", kit::Size(260, 70), kit::Outlined(46, kit::kButter));
  // The panel shares the text's node, so scaling, moving or hiding the panel does the same to the
  // text.
  auto& panel = text.GetNode().Add<WaiterTipPanel>();
  panel.tipText = &text;
  return panel;
}

}  // namespace

void BuildEmployees(Node& scene) {
  auto& mgr = scene.AddChild("EmployeeMgr").Add<EmployeeMgr>();
  mgr.employeeTemplate = BuildWaiter;
  mgr.poolingTipPanels = {BuiltFacility(FacilityType::bakery).worldCanvas->GetNode(), BuildTip};
}
