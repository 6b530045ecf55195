#pragma once

#include <vector>

#include "characters/staff/employ_canvas.h"

class Label;
enum class BenefitType;

/// How far one multiplier of the benefits lies above 1, in whole percent.
class EmployeeEffectSummaryInfoPanel : public Component {
 public:
  explicit EmployeeEffectSummaryInfoPanel(BenefitType benefitType) : benefitType(benefitType) {}

  /// Leaves the text alone for a benefit that is no multiplier.
  void UpdatePanel();
  void PlayEffect();

  const BenefitType benefitType;
  Label* valueText = nullptr;
};

/// A summary of the benefits for the waiters' tab. No screen holds it at present.
class EmployeeEffectSummaryPanel : public Component {
 public:
  void ActiveCategory(EmployType type) { SetActive(type == EmployType::employee); }
  void UpdatePanel();
  /// Pulses the rows of that benefit.
  void PlayEffect(BenefitType type);

  std::vector<EmployeeEffectSummaryInfoPanel*> infoPanels;
};
