/*
 * Turns a furniture offer into rows of text and runs a pulse over them. `UpdatePanel` gathers the
 * lines, shows as many pooled rows as there are lines and fills them. `SetInteriorProductData` has
 * to come first, because without an offer the update does nothing.
 */
#include "shop/interiors/interior_benefit_panel.h"

#include "core/text/text_loader.h"
#include "engine/base/strings.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "shop/interiors/interior_catalogue.h"

namespace {

constexpr float kPulseScale = 1.2f;
constexpr float kSwellSec = 0.1f;
constexpr float kSettleSec = 0.25f;

}  // namespace

void InteriorBenefitInfoPanel::SetInteriorBenefitInfo(const InteriorBenefitInfo& info) {
  titleText->SetText(info.title);
  contentsText->SetText(info.contents);
  for (Label* label : {titleText, contentsText}) {
    // A label caught in mid-pulse would stay enlarged, so its tween is ended before the scale goes
    // back to 1.
    KillTweens(label->GetNode());
    label->GetNode().SetScale(1);
  }
}

// Both labels get the same scale and time, so waiting for the second tween covers the first.
Tween InteriorBenefitInfoPanel::ScaleTo(float scale, float seconds) {
  TweenScale(titleText->GetNode(), scale, seconds);
  return TweenScale(contentsText->GetNode(), scale, seconds);
}

std::vector<InteriorBenefitInfo> InteriorBenefitPanel::GetInteriorBenefitInfos() const {
  const InteriorProductData& offer = *interiorProductData;
  std::vector<InteriorBenefitInfo> infos{
      {Localized("word_follow"), Format("<sprite=0>+{0}", offer.follow)}};
  // An offer whose furniture is not in the catalogue still lists its follow points.
  if (const InteriorData* interior =
          InteriorLoader::Instance().GetInteriorData(offer.facilityType, offer.interiorKey)) {
    for (const BenefitData& benefit : interior->benefitDatas) {
      infos.push_back({benefit.GetBenefitTitle(), benefit.GetValueToString()});
    }
  }
  return infos;
}

void InteriorBenefitPanel::UpdatePanel() {
  if (!interiorProductData) return;
  // Stops the pulse before the rows are refilled, or it would go on to scale rows that now show
  // other lines.
  StopAllRoutines();
  const std::vector<InteriorBenefitInfo> infos = GetInteriorBenefitInfos();
  benefitInfoPanels.Show(infos.size());
  for (size_t i = 0; i < infos.size(); ++i) benefitInfoPanels[i].SetInteriorBenefitInfo(infos[i]);
}

void InteriorBenefitPanel::PlayEffect() { StartRoutine(Pulse()); }

Routine InteriorBenefitPanel::Pulse() {
  for (InteriorBenefitInfoPanel* row : benefitInfoPanels.All()) {
    // The pool can hold more rows than the current offer needs, and the hidden ones must not take
    // up time.
    if (!row->IsActive()) continue;
    // Each row takes 0.1 + 0.25 = 0.35 seconds, so three rows take about 1.05 seconds.
    co_await row->ScaleTo(kPulseScale, kSwellSec);
    co_await row->ScaleTo(1, kSettleSec);
  }
}
