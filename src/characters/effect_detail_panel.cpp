/*
 * Puts effect lines into the panels of an info window.
 */
#include "characters/effect_detail_panel.h"

#include "engine/ui/label.h"

void EffectDetailPanel::SetEffectDetail(const EffectDetail& detail) {
  titleText->SetText(detail.title);
  contentsText->SetText(detail.contents);
}

void ShowEffectDetails(const std::vector<EffectDetailPanel*>& panels,
                       const std::vector<EffectDetail>& details) {
  for (size_t i = 0; i < panels.size(); ++i) {
    // With three panels and two lines the third panel is hidden; lines beyond the last panel are
    // not shown.
    panels[i]->SetActive(i < details.size());
    if (i < details.size()) panels[i]->SetEffectDetail(details[i]);
  }
}
