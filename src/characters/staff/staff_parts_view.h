#pragma once

#include "characters/staff/staff_panels.h"
#include "core/hud/game_screen_view.h"
#include "ui_kit/kit.h"

class EffectDetailPanel;
class EmployCategoryPanel;
class ExpertInfoCanvas;
class PickedEmployeeCanvas;
class RandonPickChanceInfoCanvas;
class WaiterInfoCanvas;

// What the builders of the staff screens share.

EmployCategoryPanel& BuildExpertPage(Node& pages);
EmployCategoryPanel& BuildWaiterPage(Node& pages);
EmployCategoryPanel& BuildDrawPage(Node& pages);
ExpertInfoCanvas& BuildExpertWindow(Node& scene);
WaiterInfoCanvas& BuildWaiterWindow(Node& scene);
PickedEmployeeCanvas& BuildDrawResult(Node& scene);
RandonPickChanceInfoCanvas& BuildDrawOdds(Node& scene);

/// A scrolling grid for `BuildStaffCard`s.
kit::Scroller BuildStaffGrid(Node& pages, std::string name);

/// The pieces of a waiter's or an expert's card, for its builder to wire up.
struct StaffCard {
  Node& node;
  Button& button;
  StaffPortrait& portrait;
  Label& name;
  Label& level;
  Node& dot;
};
StaffCard BuildStaffCard(Node& grid, std::string name);
/// The place on a card for its button, price or lock.
inline const kit::Spot kStaffCardFoot = kit::At(Anchor::bottom, {0, 22}, {244, 84});

/// Gives looks to a `DutyBtn`, whose node lies at the foot of a card.
void DressDutyButton(DutyBtn& duty, const kit::Btn& look);
template <class Duty>
Duty& BuildDutyButton(Node& card) {
  const kit::Btn look = kit::TextButton(card, "DutyBtn", kStaffCardFoot, kit::Tone::green);
  auto& duty = look.node.Add<Duty>();
  DressDutyButton(duty, look);
  return duty;
}

/// The portrait at the top of a window.
StaffPortrait& BuildWindowPortrait(Node& body, float side = 300);
std::vector<EffectDetailPanel*> BuildDetailLines(Node& body, int count);

/// The level and its bar, on the left of a window's last row.
void DressLevelPanel(StaffLevelPanel& panel);
/// The place of the level-up button in that row.
inline const kit::Spot kStaffLvUpSpot = kit::At(Anchor::right, {0, -6}, {310, 124});
void DressLvUpButton(StaffLvUpBtn& lvUp, const kit::Btn& look);
template <class Panel>
Panel& BuildLevelPanel(Node& body) {
  auto& panel = kit::Box(body, "LevelPanel", kit::Size(kit::kDialogWidth, 140)).Add<Panel>();
  DressLevelPanel(panel);
  return panel;
}
