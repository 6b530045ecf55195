/*
 * Swells a panel past its full size and settles it at 1, first killing tweens that an earlier
 * showing may have left running.
 */
#include "ui_kit/panel_open_effect.h"

#include "engine/scene/node.h"
#include "engine/scene/tween.h"

namespace {

constexpr float kSwellSec = 0.2f;
constexpr float kSettleSec = 0.1f;

}  // namespace

void PanelOpenEffect::OnEnable() {
  Node& panel = GetNode();
  KillTweens(panel);
  panel.SetScale(initScale);
  TweenScale(panel, expansionScale, kSwellSec).InRealTime().OnComplete([&panel] {
    TweenScale(panel, 1, kSettleSec).InRealTime();
  });
}
