/*
 * Draws a character apart from where it really stands. The node above moves at once, while the
 * body below it can lag behind in a hop, and the sprite below that is squashed by a flinch.
 * Mirroring, hopping and flinching thus work on separate nodes and do not disturb one another.
 * `OnDisable` undoes what a hop or a fade has left on the body.
 */
#include "characters/figure.h"

#include <cmath>

#include "engine/base/clocks.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/tween.h"

namespace {

// Higher than `kLaneSideOrder` (-300) in the same layer, which keeps a figure outside in front of
// what lines the lane.
constexpr int kOutsideOrder = -200;
constexpr float kFlinchScale = 0.9f;
constexpr float kHopSec = 0.25f;
constexpr float kHopHeight = 0.2f;
/// Distances from the door. A walk ends about 0.3 short of its target.
constexpr float kFadeFrom = 0.9f;
constexpr float kFadeTo = 0.3f;

}  // namespace

void Figure::PlayFrames(std::vector<Sprite> frames, float frameSec, bool loop, Action onEnd) {
  animator->Play({.frames = std::move(frames), .frameSec = frameSec, .loop = loop},
                 std::move(onEnd));
}

void Figure::SetDirection(CharDirection direction) {
  curCharDir = direction;
  GetNode().SetScale({direction == CharDirection::right ? -1 : 1, 1});
}

void Figure::FaceTowards(Vec2 point) {
  SetDirection(point.x >= GetNode().Position().x ? CharDirection::right : CharDirection::left);
}

void Figure::EnterFacility() { sortingGroup->SetSorting(SortingLayer::object); }

void Figure::ExitFacility() { sortingGroup->SetSorting(SortingLayer::under_object, kOutsideOrder); }

void Figure::HopFrom(Vec2 point) {
  // Two hops at once would both set the body's position.
  hopCor.Stop();
  hopCor = StartRoutine(ProcessHop(point));
}

void Figure::Flinch(Action onTurn) {
  Node& sprite = spriteRdr->GetNode();
  KillTweens(sprite);
  TweenScale(sprite, kFlinchScale, kFlinchSec).OnComplete([&sprite, onTurn] {
    TweenScale(sprite, 1, kFlinchSec);
    onTurn();
  });
}

Routine Figure::ProcessHop(Vec2 from) {
  for (float t = 0; t < 1; t += GameTime::Delta() / kHopSec) {
    const Vec2 arc(0, kHopHeight * std::sin(kPi * t));
    // The goal is read anew each frame, so the hop still lands right if the character walks on.
    // Halfway, the body is at the midpoint plus 0.2.
    body->SetPosition(Lerp(from, GetNode().Position(), t) + arc);
    co_await NextFrame();
  }
  // The loop ends without drawing t = 1, so this puts the body exactly home.
  body->SetLocalPosition({0, 0});
}

Routine Figure::ProcessFade(Vec2 door) {
  const auto distance = [this, door] { return Distance(GetNode().Position(), door); };
  co_await Until([&] { return distance() < kFadeFrom; });
  while (true) {
    // Opaque at 0.9 from the door, half at 0.6, gone at 0.3. The loop has no end of its own.
    SetAlpha(Clamp01((distance() - kFadeTo) / (kFadeFrom - kFadeTo)));
    co_await NextFrame();
  }
}

void Figure::SetAlpha(float alpha) {
  for (auto* sprite : body->FindAllInChildren<SpriteRenderer>(Search::includeHidden)) {
    sprite->color.a = alpha;
  }
}

void Figure::OnDisable() {
  // A hop or fade cut off midway would otherwise show in the next use.
  body->SetLocalPosition({0, 0});
  SetAlpha(1);
}
