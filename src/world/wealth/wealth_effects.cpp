/*
 * Plays the short effects around a pick-up: the rising amount, the icon flying to the HUD and the
 * marker that picks a drop by itself. Each one shows its node, moves or plays it, and hides it
 * again at the end. The callback of a flight runs in Land, after the icon is hidden.
 */
#include "world/wealth/wealth_effects.h"

#include "core/text/decimal_text.h"
#include "engine/base/random.h"
#include "engine/graphics/animator.h"
#include "engine/scene/node.h"
#include "engine/scene/tween.h"
#include "engine/ui/label.h"
#include "world/benefits/benefit_state.h"
#include "world/wealth/wealth.h"

namespace {

constexpr Vec2 kTextRise{0, 100};
constexpr float kAutoTouchSec = 0.5f;

float StraightFlightSec() { return Random::Range(0.5f, 0.8f); }
float HalfArcSec() { return Random::Range(0.3f, 0.5f); }

}  // namespace

void WealthValueText::ShowWealtValueText(Vec2 screenPoint, const std::string& text) {
  SetActive(true);
  GetNode().SetPosition(screenPoint);
  TweenMove(GetNode(), screenPoint + kTextRise, kRiseSec).OnComplete([this] { SetActive(false); });
  valueText->SetText("+" + text);
}

void GoldValueText::ShowWealtValueText(Vec2 screenPoint, const std::string& text) {
  WealthValueText::ShowWealtValueText(screenPoint, text);
  const int multiplier = CurrentBenefits().multiTouchGold();
  // The base class has already shown the node and its amount. At a multiplier of 1 the extra label
  // is hidden, which also clears what an earlier use left on.
  multiTouchGoldText->SetText("X" + TenthsText(static_cast<float>(multiplier)));
  multiTouchGoldText->SetActive(multiplier > 1);
}

void WealthTakenEffect::MoveStraight(Vec2 start, Vec2 end, Action onLanded) {
  SetActive(true);
  GetNode().SetPosition(start);
  TweenMove(GetNode(), end, StraightFlightSec())
      .SetEase(Ease::OutSine)
      .OnComplete([this, onLanded] { Land(onLanded); });
}

void WealthTakenEffect::MoveTo(Vec2 start, Vec2 middle, Vec2 end, Action onLanded) {
  SetActive(true);
  GetNode().SetPosition(start);
  StartRoutine(FlyArc(middle, end, std::move(onLanded)));
}

// The points and the callback are taken by value, since MoveTo has returned long before the second
// half starts. Each half draws its own time, so a flight takes 0.6 to 1 second and icons launched
// together drift apart.
Routine WealthTakenEffect::FlyArc(Vec2 middle, Vec2 end, Action onLanded) {
  co_await TweenMove(GetNode(), middle, HalfArcSec()).SetEase(Ease::OutCirc);
  TweenMove(GetNode(), end, HalfArcSec()).SetEase(Ease::InCubic).OnComplete([this, onLanded] {
    Land(onLanded);
  });
}

void WealthTakenEffect::Land(const Action& onLanded) {
  SetActive(false);
  onLanded();
}

void AutoGoldTouchPanel::StartEffect(Wealth& wealth) {
  SetActive(true);
  GetNode().SetPosition(wealth.GetNode().Position());
  anim->SetTrigger("active");
  After(kAutoTouchSec, [this, &wealth] {
    // A tap may have taken the drop during the wait. PickWealth then returns false and pays
    // nothing.
    wealth.PickWealth();
    SetActive(false);
  });
}
