#pragma once

#include <string>
#include <vector>

#include "engine/scene/pool.h"
#include "engine/scene/tween.h"

class Label;
struct InteriorProductData;

/// One thing that a piece of furniture gives, in words.
struct InteriorBenefitInfo {
  std::string title;
  std::string contents;
};

/// The row that shows it.
class InteriorBenefitInfoPanel : public Component {
 public:
  /// Also ends any pulse.
  void SetInteriorBenefitInfo(const InteriorBenefitInfo& info);
  Tween ScaleTo(float scale, float seconds);

  Label* titleText = nullptr;
  Label* contentsText = nullptr;
};

/// Lists what an offer gives: its follow points, then its benefits.
class InteriorBenefitPanel : public Component {
 public:
  void SetInteriorProductData(const InteriorProductData& offer) { interiorProductData = &offer; }
  void UpdatePanel();
  /// Pulses the rows, one after another.
  void PlayEffect();

  Pool<InteriorBenefitInfoPanel> benefitInfoPanels;

 private:
  std::vector<InteriorBenefitInfo> GetInteriorBenefitInfos() const;
  Routine Pulse();

  const InteriorProductData* interiorProductData = nullptr;
};
