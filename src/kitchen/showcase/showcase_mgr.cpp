/*
 * Runs the showcase area as the player comes and goes. A switch hides the controls, resets the
 * strolling figure and, on the way in, scrolls the shelves to the top; the controls return when
 * the switch has finished. Shelves are redrawn only while the showcase is the current area.
 */
#include "kitchen/showcase/showcase_mgr.h"

#include "engine/base/random.h"
#include "engine/graphics/animator.h"
#include "engine/scene/node.h"
#include "engine/scene/tween.h"
#include "engine/ui/scroll_view.h"
#include "kitchen/puzzle/puzzle_entry.h"
#include "kitchen/showcase/showcase_shelves.h"
#include "world/areas/area_mgr.h"

namespace {

constexpr float kStrollSecPerUnit = 2;
constexpr float kRestSec = 2;

}  // namespace

void ShowcaseExpertPanel::StartSwitch(AreaType area) {
  // The old routine and its running move must both go, or they would pull at the figure alongside
  // a new stroll.
  StopAllRoutines();
  KillTweens(GetNode());
  if (area == AreaType::bakery_showcase) StartRoutine(Stroll());
}

Routine ShowcaseExpertPanel::Stroll() {
  Node& figure = GetNode();
  // The loop has no end of its own; StartSwitch stops it.
  while (true) {
    const Vec2 goal{Random::Range(moveRange[0].x, moveRange[1].x), moveRange[0].y};
    const float way = goal.x - figure.LocalPosition().x;
    // A positive scale faces right, a negative one mirrors the figure to the left.
    figure.SetScale({way > 0 ? 1 : -1, 1});
    anim->SetTrigger("walk");
    // The time grows with the distance, which keeps the pace even: 1.4 units take 2.8 seconds.
    co_await TweenLocalMove(figure, goal, std::abs(way) * kStrollSecPerUnit).SetEase(Ease::Linear);
    anim->SetTrigger("idle");
    co_await Seconds(kRestSec);
  }
}

void ShowcaseWorldCanvas::UpdateCanvas() {
  if (AreaMgr::Instance()->curAreaType == AreaType::bakery_showcase) {
    showcaseMainPanel->UpdatePanel();
  }
}

void ShowcaseWorldCanvas::StartSwitch(AreaType area) {
  showcaseExpertPanel->StartSwitch(area);
  if (area != AreaType::bakery_showcase) return;
  // What waits for the player is on the top shelf.
  scrollView->SetOffset(0);
  UpdateCanvas();
}

void ShowcaseCanvas::InitCanvas() {
  UnlockButtonCanvas::InitCanvas();
  for (MatchGameOpenBtn* button : matchGameOpenBtns) button->InitBtn();
}

void BakeryShowcaseMgr::UpdateMgr() {
  showcaseWorldCanvas->UpdateCanvas();
  showcaseCanvas->UpdateCanvas();
}

void BakeryShowcaseMgr::StartSwitch(AreaType area) {
  // Hidden on every switch, whether it leads here or away; FinishSwitch shows the controls again
  // for this area alone.
  showcaseCanvas->ActiveCanvas(false);
  showcaseWorldCanvas->StartSwitch(area);
}

void BakeryShowcaseMgr::FinishSwitch(AreaType area) {
  if (area != areaType) return;
  showcaseCanvas->ActiveCanvas(true);
  UpdateMgr();
}
