/*
 * Keeps the scene's list of badges and switches those whose category matches. `BuildRedDot`
 * creates a badge hidden and enters it in the list.
 */
#include "core/events/red_dot_mgr.h"

#include <algorithm>

#include "ui_kit/kit.h"

void RedDotMgr::Awake() {
  for (RedDotPanel* panel : redDotPanels) panel->InitRedDot();
}

void RedDotMgr::ActiveRedDot(bool active, RedDotCategory category) {
  for (RedDotPanel* panel : redDotPanels) {
    if (panel->category == category) panel->ActiveRedDot(active);
  }
}

void RedDotMgr::AddRedDotPanel(RedDotPanel& panel) {
  // A badge added twice is listed once.
  if (std::ranges::count(redDotPanels, &panel) == 0) redDotPanels.push_back(&panel);
}

void SetRedDot(RedDotCategory category, bool active) {
  if (RedDotMgr* badges = RedDotMgr::Instance()) badges->ActiveRedDot(active, category);
}

RedDotPanel& BuildRedDot(Node& button, RedDotCategory category) {
  auto& panel = kit::Dot(button).Add<RedDotPanel>(category);
  panel.InitRedDot();
  // Unlike `SetRedDot`, this needs the scene's `RedDotMgr` to exist already.
  RedDotMgr::Instance()->AddRedDotPanel(panel);
  return panel;
}
