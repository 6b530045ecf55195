#pragma once

#include <string>
#include <vector>

#include "characters/effect_detail.h"
#include "engine/scene/component.h"

class Label;

/// Shows one line of an effect's description.
class EffectDetailPanel : public Component {
 public:
  void SetEffectDetail(const EffectDetail& detail);

  Label* titleText = nullptr;
  Label* contentsText = nullptr;
};

/// Gives each line a panel, and hides the panels that are left over.
void ShowEffectDetails(const std::vector<EffectDetailPanel*>& panels,
                       const std::vector<EffectDetail>& details);
