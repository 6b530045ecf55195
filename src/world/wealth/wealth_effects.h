#pragma once

#include <string>

#include "engine/base/callback.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

class Animator;
class Label;
class Wealth;

/// The "+N" that rises where a drop was picked up.
class WealthValueText : public Component {
 public:
  static constexpr float kRiseSec = 0.5f;

  virtual void ShowWealtValueText(Vec2 screenPoint, const std::string& text);

  Label* valueText = nullptr;
};

/// Also says by how much a booster multiplies the gold.
class GoldValueText : public WealthValueText {
 public:
  void ShowWealtValueText(Vec2 screenPoint, const std::string& text) override;

  Label* multiTouchGoldText = nullptr;
};

/// An icon on its way to the HUD. It hides on arrival, then calls back. Points are on the screen.
class WealthTakenEffect : public Component {
 public:
  void MoveStraight(Vec2 start, Vec2 end, Action onLanded);
  /// Bursts out to `middle`, then dives at `end`.
  void MoveTo(Vec2 start, Vec2 middle, Vec2 end, Action onLanded);

 private:
  Routine FlyArc(Vec2 middle, Vec2 end, Action onLanded);
  void Land(const Action& onLanded);
};

/// A marker on a world canvas that plays over a drop for a moment, and then picks it up.
class AutoGoldTouchPanel : public Component {
 public:
  void InitPanel() { SetActive(false); }
  void StartEffect(Wealth& wealth);

  Animator* anim = nullptr;
};
