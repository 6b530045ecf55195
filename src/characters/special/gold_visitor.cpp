/*
 * Turns taps into gold drops and closes the visit with an offer based on their total.
 * EnterFacility fixes the worth of a tap, Touched drops it and adds it up, and the last tap sends
 * the visitor to the door, where ExitFacility opens the offer. Spawn resets the total because the
 * same object serves later visits.
 */
#include "characters/special/gold_visitor.h"

#include "characters/special/special_customer_anim_mgr.h"
#include "characters/visitor_offer.h"
#include "core/player/user_menu_loader.h"
#include "core/sound/sound_mgr.h"
#include "engine/base/saturate.h"
#include "world/benefits/benefit_state.h"
#include "world/effects/effect.h"
#include "world/wealth/currency_catalogue.h"
#include "world/wealth/wealth_mgr.h"

namespace {

constexpr int kTapsPerVisit = 31;
constexpr int kOfferFactor = 2;

}  // namespace

void TouchGoldSpawnSpecialCustomerBehaviour::InitBehaviour(SpecialCustomer& customer) {
  SpecialCustomerBehaviour::InitBehaviour(customer);
  soundEffect->InitEffect();
}

void TouchGoldSpawnSpecialCustomerBehaviour::Spawn() {
  totalGold = 0;
  // Taps on the way in drop nothing; EnterFacility opens the tapping.
  SetReadyToTouch(false);
}

void TouchGoldSpawnSpecialCustomerBehaviour::EnterFacility() {
  maxValueGold = CurrentBenefits().GetGoldWithBenefit(UserMenuLoader::Instance().GetMaxPriceMenu());
  maxTouch = kTapsPerVisit - 1;
  SetReadyToTouch(true);
  StartRoutine(ProcessStroll());
}

void TouchGoldSpawnSpecialCustomerBehaviour::Touched() {
  if (!readyToTouch) return;
  soundEffect->PlayEffect();
  PlaySound(SoundEffectName::pick_wealth);
  WealthMgr::Instance()->SpawnWeatlh(specialCustomer->curFacilitType, WealthType::gold,
                                     specialCustomer->Position(), maxValueGold);
  totalGold = SaturatingAdd(totalGold, maxValueGold);
  SpecialCustomerAnimMgr* looks = specialCustomer->animMgr;
  // Without this callback the animation would end in idle, although the visitor is still
  // strolling.
  looks->PlayAnim(SpecialCustomerAnimType::active,
                  [looks] { looks->PlayAnim(SpecialCustomerAnimType::walk); });

  // maxTouch starts at 30: the 30th tap brings it to 0 and still returns, the 31st brings it to -1
  // and ends the visit. That last tap has dropped its gold too.
  if (--maxTouch >= 0) return;
  // The stroll has to stop before Leave, or its next walk would replace the one to the door.
  StopAllRoutines();
  SetReadyToTouch(false);
  specialCustomer->Leave();
}

void TouchGoldSpawnSpecialCustomerBehaviour::ExitFacility() {
  // At 50 a tap, with all 31 taps used, totalGold is 1550 and the offer 3100.
  const VisitorOffer offer{.background = adSuggestBgThum,
                           .character = adSuggestCharThum,
                           .titleKey = "word_chance_gold",
                           .textKey = "message_special_gold_1_reward",
                           .textValue = CurrencyLoader::ConvertPrice(totalGold),
                           .gold = SaturatingMul(totalGold, kOfferFactor),
                           .flyingGold = totalGold,
                           .placement = AdsHelper::EPlacement::special_double_gold,
                           .itemId = "special_ad_reward"};
  offer.Open();
}

void TouchGoldSpawnSpecialCustomerBehaviour::SetReadyToTouch(bool ready) {
  readyToTouch = ready;
  ableToTouchIcon->SetActive(ready);
}

Routine TouchGoldSpawnSpecialCustomerBehaviour::ProcessStroll() {
  while (true) co_await specialCustomer->WalkToLookAroundPoint();
}
