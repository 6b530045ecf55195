/*
 * Runs a visitor that wanders about and drives customers out one by one. Once it is inside, two
 * routines run side by side: one walks and rests, the other picks victims and counts them. The
 * visit ends by itself at 15 victims, or earlier when the player kicks it out. Both ways lead to
 * `Leaved`, where the count decides on a refund, so the count has to last until the next `Spawn`.
 */
#include "characters/rude/bad_smell.h"

#include "characters/customers/customer.h"
#include "characters/customers/customer_mgr.h"
#include "characters/rude/rude_customer.h"
#include "characters/rude/rude_customer_anim_mgr.h"
#include "characters/visitor_offer.h"
#include "core/player/user_menu_loader.h"
#include "engine/base/random.h"
#include "engine/base/saturate.h"
#include "progression/tutorial/tutorial_mgr.h"
#include "world/benefits/benefit_state.h"
#include "world/effects/effect.h"

namespace {

constexpr int kVictimsBeforeLeaving = 15;
constexpr int kFewestVictimsForRefund = 3;
constexpr float kShortestWhiffSec = 1.5f;
constexpr float kLongestWhiffSec = 2.5f;
constexpr int kShortestRestSec = 3;
constexpr int kLongestRestSec = 5;

}  // namespace

void BadSmellRudeCustomerBehavour::Init(RudeCustomer& customer) {
  RudeCustomerBehaviour::Init(customer);
  badSmellEffect->InitEffect();
  animEffect->InitEffect();
}

void BadSmellRudeCustomerBehavour::Spawn() {
  forceKickOutCount = 0;
  isKickOut = false;
  badSmellEffect->PlayEffect();
  animEffect->PlayEffect();
}

void BadSmellRudeCustomerBehavour::EnterFacility() {
  StartRoutine(ProcessLookAround());
  StartRoutine(ProcessRudeEffect());
}

void BadSmellRudeCustomerBehavour::KickOut() {
  // If it is already on its way, the walk out goes on. `isKickOut` stays false, so that visit
  // brings no refund.
  if (rudeCustomer->leaving) return;
  badSmellEffect->StopEffect();
  animEffect->StopEffect();
  isKickOut = true;
  SulkAndLeave();
}

void BadSmellRudeCustomerBehavour::Leaved() {
  if (!isKickOut || IsTutorialing() || forceKickOutCount < kFewestVictimsForRefund) return;
  // The damage is reckoned as if each victim had ordered the dearest menu: at 100 gold with
  // benefits, 4 victims make 400, and `RefundFor` turns that into 2000.
  const int meal =
      CurrentBenefits().GetGoldWithBenefit(UserMenuLoader::Instance().GetMaxPriceMenu());
  OfferRefund({.character = adSuggestCharThum,
               .titleKey = "message_rude_0_reward_title",
               .textKey = "message_rude_0_reward_text",
               .textValue = std::to_string(forceKickOutCount),
               .gold = RefundFor(SaturatingMul(meal, forceKickOutCount)),
               .placement = AdsHelper::EPlacement::rude_0});
}

Routine BadSmellRudeCustomerBehavour::ProcessLookAround() {
  while (true) {
    co_await rudeCustomer->WalkToLookAroundPoint();
    rudeCustomer->animMgr->PlayAnim(RudeCustomerAnimType::idle);
    // Whole seconds: the + 1 is there so that a rest of 5 can come up too.
    co_await Seconds(static_cast<float>(Random::Range(kShortestRestSec, kLongestRestSec + 1)));
  }
}

// With a victim after every wait, 15 of them take 22.5 to 37.5 seconds. A wait that finds nobody
// adds time but not to the count.
Routine BadSmellRudeCustomerBehavour::ProcessRudeEffect() {
  while (forceKickOutCount < kVictimsBeforeLeaving) {
    co_await Seconds(Random::Range(kShortestWhiffSec, kLongestWhiffSec));
    const std::vector<Customer*> inside =
        CustomerMgr::Instance()->GetCustomerListInFacility(rudeCustomer->curFacilitType);
    Customer* const* victim = Random::Pick(inside);
    // The pick is null when nobody is inside. Someone already leaving must not be counted as a
    // victim.
    if (!victim || (*victim)->leaving) continue;
    (*victim)->ForceLeave(ForceLeaveType::rude_smell);
    ++forceKickOutCount;
  }
  // This comes back to `Leave` of this behaviour, which stops all its routines, this one included,
  // so it has to be the last step.
  rudeCustomer->Leave();
}
