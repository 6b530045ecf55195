/*
 * Writes benefit multipliers as percentages and pulses the rows of a given benefit. The values are
 * read from the current benefits at each update, and nothing is kept between updates.
 */
#include "characters/staff/effect_summary.h"

#include "engine/base/saturate.h"
#include "engine/scene/node.h"
#include "engine/scene/tween.h"
#include "engine/ui/label.h"
#include "world/benefits/benefit_data.h"
#include "world/benefits/benefit_state.h"

namespace {

constexpr float kPulseScale = 1.25f;
constexpr float kHalfPulseSec = 0.25f;

// Empty for a benefit that is not one of these multipliers, which makes `UpdatePanel` keep the old
// text.
std::optional<float> MultiplierOf(BenefitType type) {
  const BenefitState& benefits = CurrentBenefits();
  switch (type) {
    case BenefitType::multi_pay_tip: return benefits.multiPrice;
    case BenefitType::multi_min_per_gold: return benefits.multiMinPerGold;
    case BenefitType::multi_fast_eat: return benefits.multiFastEat;
    case BenefitType::multi_fast_move: return benefits.multiFastMove;
    default: return std::nullopt;
  }
}

}  // namespace

void EmployeeEffectSummaryInfoPanel::UpdatePanel() {
  if (const auto multiplier = MultiplierOf(benefitType)) {
    // A multiplier of 1.25 gives 25%, and 0.9 gives -10%. Rounding matters because 1.15 comes out
    // just below 15 as a float and would be cut to 14.
    valueText->SetText(std::to_string(RoundToInt((*multiplier - 1) * 100)) + "%");
  }
}

void EmployeeEffectSummaryInfoPanel::PlayEffect() {
  Node& text = valueText->GetNode();
  // A pulse cut short leaves the text enlarged, so the scale goes back to 1 before the next
  // begins.
  KillTweens(text);
  TweenScale(text.SetScale(1), kPulseScale, kHalfPulseSec).SetLoops(2, LoopType::yoyo);
}

void EmployeeEffectSummaryPanel::UpdatePanel() {
  if (!IsActive()) return;
  for (EmployeeEffectSummaryInfoPanel* row : infoPanels) row->UpdatePanel();
}

void EmployeeEffectSummaryPanel::PlayEffect(BenefitType type) {
  for (EmployeeEffectSummaryInfoPanel* row : infoPanels) {
    if (row->benefitType == type) row->PlayEffect();
  }
}
