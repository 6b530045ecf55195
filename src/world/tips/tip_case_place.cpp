/*
 * Keeps the label over a tip case in step with its slot. The slot passes on its facility and shows
 * the label while an active case stands there. TipMgr supplies the amounts, and a tap on the label
 * goes back to it to open the window.
 */
#include "world/tips/tip_case_place.h"

#include "engine/scene/node.h"
#include "engine/scene/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "world/benefits/benefit_state.h"
#include "world/furniture/interior.h"
#include "world/tips/tip_mgr.h"
#include "world/wealth/currency_catalogue.h"

namespace {

constexpr float kFloatSec = 1.5f;

}  // namespace

void TipStatePanel::InitPanel(FacilityType fType) {
  facilityType = fType;
  SetActive(false);
  addEffectText->SetActive(false);
}

void TipStatePanel::SetTip(int gold, int add) {
  // With no capacity the label reads zero whatever gold is passed in, and nothing floats up.
  const bool holdsAny = CurrentBenefits().GetMaxTipCapacity(facilityType) > 0;
  tipText->SetText(CurrencyLoader::ConvertPrice(holdsAny ? gold : 0));
  if (holdsAny && add > 0) FloatAddition(add);
}

void TipStatePanel::FloatAddition(int add) {
  Node& text = addEffectText->GetNode();
  // The move runs on the node and the fade on the label, so both are stopped. Otherwise the end of
  // an older move could hide the new text halfway.
  KillTweens(text);
  KillTweens(*addEffectText);
  addEffectText->SetText("+" + std::to_string(add)).SetAlpha(1);
  text.SetLocalPosition(startEffectTextPos).SetActive(true);
  // InQuad fades slowly at first: after 0.75 seconds, half the time, the alpha is still 0.75.
  TweenFade(*addEffectText, 0, kFloatSec).SetEase(Ease::InQuad);
  TweenLocalMove(text, endEffectTextPos, kFloatSec).OnComplete([&text] { text.SetActive(false); });
}

void TipStatePanel::OnClickedPanel() { TipMgr::Instance()->OpenTip(facilityType); }

void TipCasePlace::InitPlace() {
  InteriorPlace::InitPlace();
  tipStatePanel->InitPanel(facilityType);
}

void TipCasePlace::SetFacilityType(FacilityType fType) {
  InteriorPlace::SetFacilityType(fType);
  // The label has its own copy of the facility and opens the window by it, so the two must change
  // together.
  tipStatePanel->facilityType = fType;
}

void TipCasePlace::SetUpInterior(const std::string& key) {
  InteriorPlace::SetUpInterior(key);
  UpdateLabel();
}

void TipCasePlace::UpdatePlace() {
  InteriorPlace::UpdatePlace();
  UpdateLabel();
}

void TipCasePlace::UpdateLabel() {
  // An empty slot hides the label, and so does a case that is present but inactive.
  tipStatePanel->SetActive(curInterior && curInterior->IsActive());
}
