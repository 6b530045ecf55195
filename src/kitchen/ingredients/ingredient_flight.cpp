/*
 * Flies one icon over the screen in short tweened steps. `SetTargetPos` comes first, since it
 * places the node and stores both the end and the choice of flight that `StartMove` reads. Either
 * kind of flight fills `beziermovePosList` through `DrawPath` and finishes in `ProcessMove`, which
 * walks the points, calls back and hides the icon.
 */
#include "kitchen/ingredients/ingredient_flight.h"

#include "engine/base/random.h"
#include "engine/scene/node.h"
#include "engine/scene/tween.h"
#include "engine/ui/image.h"
#include "kitchen/ingredients/ingredient_catalogue.h"

namespace {

constexpr float initScale = 0.8f;
constexpr float kPoppedScale = 1.05f;
constexpr float kPopSec = 0.1f;
constexpr float kPathStep = 0.05f;

// In screen pixels.
constexpr float kStartBend = 150;
constexpr float kEndBend = 300;
constexpr float kScatteredStartBend = 2;
constexpr float kScatteredEndBend = 1;
constexpr int kMinBurst = 200;
constexpr int kMaxBurst = 300;

constexpr float kMinBurstSec = 0.3f;
constexpr float kMaxBurstSec = 0.5f;

/// A flight reseeds the game's one random source with a draw below this, so what is drawn after a
/// flight follows one of only this many sequences.
constexpr int kReseedBelow = 1000;

/// Each step of the path is quicker than the one before.
float StepSec(size_t step) { return 0.1f / (static_cast<float>(step) + 1.5f); }

}  // namespace

void IngredientTakeUIEffect::SetIngredientData(const IngredientData& ingredient) {
  ingredientImg->SetSprite(ingredient.thum);
}

void IngredientTakeUIEffect::SetTargetPos(Vec2 start, Vec2 end, bool scatter) {
  endPos = end;
  effect = scatter;
  GetNode().SetPosition(start);
}

void IngredientTakeUIEffect::ShowEffect(Action callback) {
  ActiveEffect(true);
  // Ends a tween still running on this node, which would otherwise fight over the scale set next.
  KillTweens(GetNode());
  GetNode().SetScale(initScale);
  TweenScale(GetNode(), kPoppedScale, kPopSec).SetEase(Ease::OutBack).OnComplete(callback);
}

void IngredientTakeUIEffect::StartMove(Action callback) {
  Random::InitState(static_cast<uint64_t>(Random::Range(0, kReseedBelow)));
  ActiveEffect(true);
  if (effect) {
    StartRoutine(ProcessEffect(std::move(callback)));
  } else {
    DrawPath(kStartBend, kEndBend);
    StartRoutine(ProcessMove(std::move(callback)));
  }
}

void IngredientTakeUIEffect::DrawPath(float startBend, float endBend) {
  const Vec2 start = GetNode().Position();
  const float u = Random::Range(-startBend, startBend);
  const float v = Random::Range(-startBend, startBend);
  const float w = Random::Range(-endBend, endBend);
  SetBezierMovePosition(start, endPos, start + Vec2(u, v), endPos + Vec2(w, 0));
}

void IngredientTakeUIEffect::SetBezierMovePosition(Vec2 start, Vec2 end, Vec2 control1,
                                                   Vec2 control2) {
  beziermovePosList.clear();
  // Adding up a float step may land just above or below 1, so the curve alone might stop short.
  // The extra point after the loop makes the icon arrive exactly at `end`.
  for (float t = 0; t <= 1; t += kPathStep) {
    beziermovePosList.push_back(BezierPos(t, start, end, control1, control2));
  }
  beziermovePosList.push_back(end);
}

// Repeated interpolation between the four points. At t = 0.5 it yields (p0 + 3*p1 + 3*p2 + p3) /
// 8. Mind the parameter order: both ends come before the controls.
Vec2 IngredientTakeUIEffect::BezierPos(float t, Vec2 p0, Vec2 p3, Vec2 p1, Vec2 p2) {
  t = Clamp01(t);
  const Vec2 a = Lerp(p0, p1, t);
  const Vec2 b = Lerp(p1, p2, t);
  const Vec2 c = Lerp(p2, p3, t);
  return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
}

Routine IngredientTakeUIEffect::ProcessMove(Action callback) {
  // The steps take 0.067 s, 0.04 s, 0.029 s and so on, about 0.3 s in total whatever the distance.
  for (size_t i = 0; i < beziermovePosList.size(); ++i) {
    co_await TweenMove(GetNode(), beziermovePosList[i], StepSec(i)).SetEase(Ease::Linear);
  }
  // Runs while the icon is still shown, thus not yet free for another flight.
  callback();
  ActiveEffect(false);
}

Routine IngredientTakeUIEffect::ProcessEffect(Action callback) {
  const Vec2 direction = Random::InsideUnitCircle();
  const Vec2 burst = direction * static_cast<float>(Random::Range(kMinBurst, kMaxBurst));
  const float seconds = Random::Range(kMinBurstSec, kMaxBurstSec);
  co_await TweenMove(GetNode(), GetNode().Position() + burst, seconds).SetEase(Ease::OutCirc);
  // Drawn only after the burst, because the path starts from where the node now stands.
  DrawPath(kScatteredStartBend, kScatteredEndBend);
  co_await ProcessMove(callback);
}
