/*
 * Moves a strolling figure behind the puzzle, and hides the puzzle's scenery when the player
 * leaves. The stroll is an endless routine, started each time the figure is shown.
 */
#include "kitchen/puzzle/match_game_bg.h"

#include "engine/base/random.h"
#include "engine/graphics/animator.h"
#include "engine/scene/node.h"
#include "engine/scene/tween.h"
#include "world/areas/area_type.h"

namespace {

constexpr float kUnitsPerSec = 1;
constexpr float kRestSec = 2;

}  // namespace

void MatchGameExpert::StartExpert() {
  // The last stroll's tween outlives hiding.
  KillTweens(GetNode());
  StartRoutine(ProcessMoveExpert());
}

Routine MatchGameExpert::ProcessMoveExpert() {
  Node& figure = GetNode();
  while (true) {
    const Vec2 first = moveRange[0]->Position();
    const Vec2 target(Random::Range(first.x, moveRange[1]->Position().x), first.y);
    // Mirrored when it heads right, plain when it heads left.
    figure.SetScale(Vec2(target.x > figure.Position().x ? -1 : 1, 1));

    animator->Play("walk");
    // Time follows distance, so the pace is the same on each walk: 3 units take 3 seconds.
    const float seconds = Distance(figure.Position(), target) / kUnitsPerSec;
    co_await TweenMove(figure, target, seconds).SetEase(Ease::Linear);
    animator->Play("idle");
    co_await Seconds(kRestSec);
  }
}

void MatchGameBg::StartSwitch(AreaType area) {
  if (area != AreaType::match_game) ActiveBg(false);
}
