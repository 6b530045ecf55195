/*
 * Lets the thief hunt for gold on its own until it has made 15 thefts or is kicked out.
 * ProcessSteal picks a drop and hands it to Snatch, or sends the thief roaming while there is
 * none. stolenGolds carries the loot from the thefts to KickOut, which drops it, and to
 * ProcessEffect, which may offer a refund. Both KickOut and Leave stop the routines first, so no
 * hunt goes on beside them.
 */
#include "characters/rude/thief.h"

#include "characters/rude/rude_customer.h"
#include "characters/rude/rude_customer_anim_mgr.h"
#include "characters/visitor_offer.h"
#include "characters/walker.h"
#include "engine/base/log.h"
#include "engine/base/saturate.h"
#include "progression/tutorial/tutorial_mgr.h"
#include "world/benefits/benefit_state.h"
#include "world/wealth/currency_catalogue.h"
#include "world/wealth/wealth_mgr.h"

namespace {

constexpr size_t kTheftsBeforeLeaving = 15;
constexpr size_t kFewestTheftsForRefund = 4;
// A factor on the walker's usual speed; Snatch sets it back to 1 after the run.
constexpr float kRunSpeed = 3.5f;
constexpr float kLookAgainSec = 1;
constexpr float kPocketSec = 0.25f;

}  // namespace

void ThiefRudeCustomerBehavour::Spawn() {
  stolenGolds.clear();
  showUpAnim->SetActive(false);
}

void ThiefRudeCustomerBehavour::KickOut() {
  Log::Info("ThiefRudeCustomerBehavour KickOut()");
  StopAllRoutines();
  rudeCustomer->StopMove();
  // Started after StopAllRoutines, which would otherwise end it as well. The loot dropped below
  // stays in the list, because ProcessEffect counts it later; Spawn clears it.
  StartRoutine(ProcessEffect());
  for (const StolenGold& loot : stolenGolds) {
    WealthMgr::Instance()->SpawnWeatlh(loot.facilityType, loot.wealthType, rudeCustomer->Position(),
                                       loot.value);
  }
}

void ThiefRudeCustomerBehavour::Leave() {
  Log::Info("ThiefRudeCustomerBehavour Leave()");
  StopAllRoutines();
  rudeCustomer->WalkOut();
}

Routine ThiefRudeCustomerBehavour::ProcessSteal() {
  co_await rudeCustomer->WalkToLookAroundPoint();
  while (stolenGolds.size() < kTheftsBeforeLeaving) {
    // Roaming must end before a chase, or both would steer the same walker.
    roamingCor.Stop();
    Wealth* drop =
        WealthMgr::Instance()->FindAnyWealth(rudeCustomer->curFacilitType, WealthType::gold);
    if (drop) {
      co_await Snatch(drop);
    } else {
      roamingCor = StartRoutine(ProcessRoaming());
      co_await Seconds(kLookAgainSec);
    }
  }
  rudeCustomer->Leave();
}

Routine ThiefRudeCustomerBehavour::ProcessRoaming() {
  while (true) co_await rudeCustomer->WalkToLookAroundPoint();
}

Routine ThiefRudeCustomerBehavour::Snatch(Wealth* drop) {
  Answer<> reached;
  rudeCustomer->moveMgr->multiMoveSpeed = kRunSpeed;
  rudeCustomer->MoveTo(drop->GetNode().Position(), reached.Receiver());
  rudeCustomer->animMgr->PlayAnim(RudeCustomerAnimType::active);
  // The drop can disappear during the run. Then nothing is added to stolenGolds, and the attempt
  // doesn't count towards the 15.
  co_await Until([&] { return reached.HasArrived() || !drop->IsShown(); });

  if (drop->IsShown()) {
    stolenGolds.push_back({rudeCustomer->curFacilitType, WealthType::gold,
                           CurrentBenefits().GetGoldWithBenefit(drop->value)});
    drop->ActiveWealth(false);
  }
  // Needed for a run cut short, when the drop went before the thief reached it.
  rudeCustomer->StopMove();
  rudeCustomer->moveMgr->multiMoveSpeed = 1;
  rudeCustomer->animMgr->PlayAnim(RudeCustomerAnimType::idle);
  co_await Seconds(kPocketSec);
}

Routine ThiefRudeCustomerBehavour::ProcessEffect() {
  rudeCustomer->animMgr->PlayAnim(RudeCustomerAnimType::touched);
  showUpAnim->SetActive(true);
  showUpAnim->SetTrigger("active");
  // Waits out the vanishing, so that the effect is hidden and Leaved called after it has played.
  co_await Seconds(showUpAnim->CurrentClipLength());
  if (stolenGolds.size() >= kFewestTheftsForRefund && !IsTutorialing()) OfferStolenGold();
  showUpAnim->SetActive(false);
  rudeCustomer->Leaved();
}

void ThiefRudeCustomerBehavour::OfferStolenGold() const {
  int sum = 0;
  for (const StolenGold& loot : stolenGolds) sum = SaturatingAdd(sum, loot.value);
  OfferRefund({.character = adSuggestCharThum,
               .titleKey = "message_rude_1_reward_title",
               .textKey = "message_rude_1_reward_text",
               .textValue = CurrencyLoader::ConvertPrice(sum),
               .gold = RefundFor(sum),
               .placement = AdsHelper::EPlacement::rude_1_five_gold});
}
