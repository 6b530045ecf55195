/*
 * Runs timed changes on other objects. StartTween puts a state in the shared list, which owns it;
 * the Tween handed back refers to it weakly and can set it up before the first step. UpdateTweens
 * advances the list, then drops the states that have finished, been killed or lost their target.
 */
#include "engine/scene/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/base/clocks.h"
#include "engine/base/curve.h"
#include "engine/scene/node.h"
#include "engine/scene/singleton.h"

struct TweenState {
  bool IsRunning() const { return !ended && !life.expired(); }

  // Passes count from 0, and the odd ones of a yoyo run backwards: pass 1 at progress 0.25 shows
  // 0.75. The check keeps apply from reaching a target that is gone.
  void Show(double pass, float progress) {
    if (!IsRunning()) return;
    const bool backwards = loopType == LoopType::yoyo && std::fmod(pass, 2) == 1;
    const float t = backwards ? 1 - progress : progress;
    apply(curve ? curve->Evaluate(t) : ApplyEase(ease, t));
  }

  // Lands exactly on the end of the last pass, so a yoyo of two loops ends at 0; zero or endless
  // loops count as one. The second check is for an apply that killed the tween or its target, in
  // which case onComplete is not called.
  void Finish() {
    Show(std::max(loops, 1) - 1, 1);
    if (!IsRunning()) return;
    ended = true;
    onComplete();
  }

  void Advance() {
    elapsed += realTime ? RealTime::Delta() : GameTime::Delta();
    // A duration of zero finishes at once, even when endless, and never reaches the division. With
    // 0.5 seconds and 3 loops, an elapsed time of 1.2 gives pass 2 at progress 0.4, and 1.5
    // finishes.
    if (seconds <= 0 || (loops >= 0 && elapsed >= double{seconds} * loops)) return Finish();
    const double pass = std::floor(elapsed / seconds);
    Show(pass, static_cast<float>(elapsed / seconds - pass));
  }

  const Trackable* target = nullptr;
  std::weak_ptr<void> life;
  Callback<float> apply;
  Action onComplete;
  float seconds = 0;
  double elapsed = 0;
  Ease ease = Ease::OutQuad;
  std::optional<Curve> curve;
  int loops = 1;
  LoopType loopType = LoopType::restart;
  bool realTime = false;
  bool ended = false;
};

namespace {

struct Tweens : Singleton<Tweens> {
  std::vector<std::shared_ptr<TweenState>> running;
};

}  // namespace

Tween Tween::SetEase(Ease ease) const {
  if (const auto state = state_.lock()) state->ease = ease;
  return *this;
}

Tween Tween::SetEase(const Curve& curve) const {
  if (const auto state = state_.lock()) state->curve = curve;
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (const auto state = state_.lock()) {
    state->loops = count;
    state->loopType = type;
  }
  return *this;
}

Tween Tween::InRealTime() const {
  if (const auto state = state_.lock()) state->realTime = true;
  return *this;
}

Tween Tween::OnComplete(Action action) const {
  if (const auto state = state_.lock()) state->onComplete = std::move(action);
  return *this;
}

void Tween::Kill() const {
  if (const auto state = state_.lock()) state->ended = true;
}

bool Tween::IsRunning() const {
  const auto state = state_.lock();
  return state && state->IsRunning();
}

Wait Tween::AsWait() const {
  // The copy is weak, so waiting does not keep the state alive; a kill ends the wait just as
  // completion does.
  const auto ended = [tween = *this] { return !tween.IsRunning(); };
  return Until(ended);
}

Tween StartTween(const Trackable& target, float seconds, Callback<float> apply) {
  const auto state = std::make_shared<TweenState>();
  state->target = &target;
  state->life = target.Life();
  state->apply = std::move(apply);
  state->seconds = seconds;
  Tweens::Instance().running.push_back(state);
  return Tween(state);
}

// The lambdas may hold the node by reference because Show calls them only while it lives.
Tween TweenMove(Node& node, Vec2 worldPosition, float seconds) {
  return TweenTo(
      node, [&node] { return node.Position(); }, [&node](Vec2 at) { node.SetPosition(at); },
      worldPosition, seconds);
}

Tween TweenLocalMove(Node& node, Vec2 localPosition, float seconds) {
  return TweenTo(
      node, [&node] { return node.LocalPosition(); },
      [&node](Vec2 at) { node.SetLocalPosition(at); }, localPosition, seconds);
}

Tween TweenScale(Node& node, Vec2 scale, float seconds) {
  return TweenTo(
      node, [&node] { return node.Scale(); }, [&node](Vec2 now) { node.SetScale(now); }, scale,
      seconds);
}

Tween TweenScale(Node& node, float scale, float seconds) {
  return TweenScale(node, Vec2(scale), seconds);
}

Tween TweenAngle(Node& node, float degrees, float seconds) {
  return TweenTo(
      node, [&node] { return node.Angle(); }, [&node](float now) { node.SetAngle(now); }, degrees,
      seconds);
}

// Only marks them, so a callback may call this while UpdateTweens walks the list, which drops them
// afterwards.
void KillTweens(const Trackable& target) {
  for (const auto& state : Tweens::Instance().running) {
    if (state->target == &target) state->ended = true;
  }
}

bool IsTweening(const Trackable& target) {
  return std::ranges::any_of(Tweens::Instance().running, [&](const auto& state) {
    return state->target == &target && state->IsRunning();
  });
}

void UpdateTweens() {
  auto& running = Tweens::Instance().running;
  // By index, because a completion may start more tweens; those begin next frame.
  for (size_t i = 0, count = running.size(); i < count; ++i) {
    // The reference survives growth of the list, because the list holds pointers to the states.
    if (TweenState& state = *running[i]; state.IsRunning()) state.Advance();
  }
  std::erase_if(running, [](const auto& state) { return !state->IsRunning(); });
}
