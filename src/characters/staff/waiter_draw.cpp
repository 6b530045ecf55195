/*
 * Handles drawing a random waiter for crystals, from the draw's tab and from the window that shows
 * the result. Both buttons go through `PayAndDraw`, which checks the price, picks, pays and only
 * then hands the waiter to `EmployMgr`. They differ in price and in the item id that goes with the
 * payment.
 */
#include "characters/staff/waiter_draw.h"

#include "characters/employees/employee_catalogue.h"
#include "characters/staff/employ_mgr.h"
#include "characters/staff/staff_panels.h"
#include "core/player/user_employee_loader.h"
#include "core/sound/sound_mgr.h"
#include "core/text/text_loader.h"
#include "engine/base/strings.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progression/tutorial/tutorial_mgr.h"
#include "world/effects/effect.h"
#include "world/wealth/wealth_counters.h"

namespace {

void PayAndDraw(const PriceData& price, const std::string& itemId) {
  if (!price.CheckAbleToPurchase(true)) return;
  // Drawn before anything is spent: a level without odds, which the catalogue named as it was
  // read, gives nobody and so costs nothing.
  const EmployeeData* waiter = EmployeeLoader::Instance().RandomPick();
  if (!waiter) return;
  PlayClick();
  PlaySound(SoundEffectName::random_pick_employee);
  // If the payment fails, the waiter just picked is dropped and nobody is hired.
  if (!price.Spend("hire", itemId)) return;
  EmployMgr::Instance()->EmployRandom(*waiter);
  RefreshCounter(WealthType::crystal);
}

}  // namespace

void EmployeeRandomPickBtn::UpdateBtn() {
  // During the tutorial the price is 0 and the label says so in words; otherwise it is 15 and the
  // label shows the number.
  const bool isFree = IsTutorialing(TutorialType::employee);
  priceData = {Currency::crystal, isFree ? 0 : crystalPrice};
  valueText->SetText(isFree ? Localized("word_free") : priceData.value);
}

void EmployeeRandomPickBtn::ClickBtn() {
  // The tutorial may have ended since the button was drawn.
  UpdateBtn();
  // The id ends in the price, so a paid draw and a free one are told apart: 15 for the first, 0
  // for the second.
  PayAndDraw(priceData, "gemhire_" + priceData.value);
}

void EmployChanceLvPanel::UpdatePanel() {
  lvText->SetText(Format("LV.{0}", UserEmployeeLoader::Instance().userRandomPickState.lv));
  ableToLvUp = barImg->FillAmount() >= 1;
}

void EmployChanceLvPanel::OnClickedLvUp() {
  if (!ableToLvUp) return;
  UserEmployeeLoader::Instance().LvUpRandomPick();
  UpdatePanel();
}

void EmployChanceLvPanel::OnClickedEmployChangeInfo() {
  PlayClick();
  EmployMgr::Instance()->OpenRandomPickChanceInfo();
}

void EmployInfoCategory::UpdatePanel() {
  randomPickBtn->UpdateBtn();
  EmployeeLoader::Instance().UpdateRandonChance();
  chanceLvPanel->UpdatePanel();
}

// Prepares the effect that `OpenPickedEmployee` plays, then keeps the window hidden until there is
// someone to show.
void PickedEmployeeCanvas::InitCanvas() {
  effect->InitEffect();
  SetActive(false);
}

void PickedEmployeeCanvas::OpenPickedEmployee(const EmployeeData& waiter, bool isNew) {
  // Hidden first, so that each further draw pops in anew.
  SetActive(false);
  SetActive(true);
  // Kept for `OnClickedInfo`, which uses it unchecked and so relies on the window having been
  // opened for someone.
  curEmployeeData = &waiter;
  newIconObj->SetActive(isNew);
  portrait->Show(waiter);
  nameText->SetText(Localized(waiter.key + "_name"));
  effect->PlayEffect();
}

// Costs 12 rather than 15, and does not ask about the tutorial, so it is never free.
void PickedEmployeeCanvas::OnClickedOneMore() {
  PayAndDraw({Currency::crystal, crystalDiscountPrice}, "gemhire_waiter");
}

void PickedEmployeeCanvas::OnClickedInfo() {
  PlayClick();
  EmployMgr::Instance()->OpenEmployeeInfo(*curEmployeeData);
}
