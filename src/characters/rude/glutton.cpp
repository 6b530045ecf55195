/*
 * Runs a visitor that steals meals from tables until it has had 20 or is kicked out.
 * `ProcessSteal` picks a plate, hurries to it, swallows the meal, chews and starts over. Each
 * stolen meal goes on a list that lasts for the visit. On a kick the list is used twice: to
 * scatter the meals as a show, and to reckon the refund that is offered when the show is over.
 */
#include "characters/rude/glutton.h"

#include "characters/customers/customer.h"
#include "characters/rude/glutton_meals.h"
#include "characters/rude/rude_customer.h"
#include "characters/rude/rude_customer_anim_mgr.h"
#include "characters/visitor_offer.h"
#include "characters/walker.h"
#include "engine/base/random.h"
#include "engine/base/saturate.h"
#include "kitchen/menus/menu_catalogue.h"
#include "progression/tutorial/tutorial_mgr.h"
#include "world/benefits/benefit_state.h"
#include "world/effects/effect.h"
#include "world/facilities/facility.h"
#include "world/furniture/plate.h"
#include "world/furniture/take_place.h"

namespace {

constexpr size_t kMealsBeforeLeaving = 20;
constexpr float kHurrySpeed = 2;
/// A squared distance.
constexpr float kReach = 1.5f;
constexpr float kChewSec = 1;

bool HoldsMeal(const ObjectWithTakePlace& plate) { return plate.IsShown() && plate.curMenuData; }

}  // namespace

void GluttonyRudeCustomerBehavour::Init(RudeCustomer& customer) {
  RudeCustomerBehaviour::Init(customer);
  kickedEffect->InitEffect();
  inhaleEffect->InitEffect();
}

void GluttonyRudeCustomerBehavour::Spawn() {
  stoledMenuDataList.clear();
  stoledMenu->ActiveMenu(false);
  // `KickOut` starts this effect and does not stop it, so what is left from the last visit ends
  // here.
  kickedEffect->StopEffect();
  inhaleEffect->StopEffect();
}

void GluttonyRudeCustomerBehavour::KickOut() {
  // Once it is leaving by itself, the meals are not given back.
  if (rudeCustomer->leaving) return;
  kickedEffect->PlayEffect();
  if (!stoledMenuDataList.empty() && !IsTutorialing()) ReturnMeals();
  SulkAndLeave();
}

Routine GluttonyRudeCustomerBehavour::ProcessSteal() {
  co_await rudeCustomer->WalkToLookAroundPoint();
  while (true) {
    ObjectWithTakePlace* targetPlate = PickPlate();
    if (!targetPlate) {
      // The walk also serves as the pause before it looks for a plate again.
      co_await rudeCustomer->WalkToLookAroundPoint();
      continue;
    }

    Answer<> approached;
    rudeCustomer->moveMgr->multiMoveSpeed = kHurrySpeed;
    // The reach is squared, so 1.5 means stopping about 1.22 away from the plate.
    rudeCustomer->MoveTo(targetPlate->GetNode().Position(), kReach, approached.Receiver());
    // The plate can be emptied during the walk, so the wait ends on that as well as on arrival.
    co_await Until([&] { return approached.HasArrived() || !HoldsMeal(*targetPlate); });
    rudeCustomer->moveMgr->multiMoveSpeed = 1;
    // The meal has to be checked again because `StealMeal` uses the plate's menu without a test.
    // If it is gone, the search starts over.
    if (!HoldsMeal(*targetPlate)) continue;

    StealMeal(*targetPlate);
    // The twentieth meal ends the visit without chewing.
    if (stoledMenuDataList.size() >= kMealsBeforeLeaving) break;
    rudeCustomer->animMgr->PlayAnim(RudeCustomerAnimType::active);
    co_await Seconds(kChewSec);
  }
  rudeCustomer->Leave();
}

ObjectWithTakePlace* GluttonyRudeCustomerBehavour::PickPlate() const {
  std::vector<ObjectWithTakePlace*> ableToEatPlace;
  for (const TakePlace* seat : rudeCustomer->CurFacility().GetTakePlaces()) {
    ObjectWithTakePlace* plate = seat->objWithTakePlace;
    // Takes only plates that still have a customer, so a meal left behind is not a target.
    if (plate && plate->customer && HoldsMeal(*plate)) ableToEatPlace.push_back(plate);
  }
  ObjectWithTakePlace** picked = Random::Pick(ableToEatPlace);
  return picked ? *picked : nullptr;
}

void GluttonyRudeCustomerBehavour::StealMeal(ObjectWithTakePlace& plate) {
  stoledMenuDataList.push_back(plate.curMenuData);
  rudeCustomer->animMgr->FaceTowards(plate.GetNode().Position());
  inhaleEffect->PlayEffect();
  // This puts the picture on the plate, where the flight of `Swallow` begins, so it has to come
  // first.
  stoledMenu->SetMenuData(plate, *plate.curMenuData);
  stoledMenu->Swallow(mouthStartTr->Position(), mouthEndTr->Position());
  // `ProcessSteal` checks only the meal after its walk, so the customer may be gone by now.
  if (plate.customer) plate.customer->ForceLeave(ForceLeaveType::rude_stole);
}

void GluttonyRudeCustomerBehavour::ReturnMeals() {
  int returnValue = 0;
  for (const MenuData* meal : stoledMenuDataList) {
    // The sum stays within the range of int however dear the meals are.
    returnValue =
        SaturatingAdd(returnValue, CurrentBenefits().GetGoldWithBenefit(meal->GetValue()));
  }
  // Meals worth 30 and 50 with benefits make a damage of 80, which the text shows, and an offer of
  // 400 gold.
  const int rewardValue = RefundFor(returnValue);
  const VisitorOffer offer{.character = adSuggestSprite,
                           .titleKey = "message_rude_2_reward_title",
                           .textKey = "message_rude_2_reward_text",
                           .textValue = std::to_string(returnValue),
                           .gold = rewardValue,
                           .goldText = std::to_string(rewardValue),
                           .placement = AdsHelper::EPlacement::rude_2};
  // The callback runs after this method has returned, when the glutton may be gone too. It
  // therefore holds its own copy of the offer and calls a static method, without `this`.
  gluttonyRudeFoundMenu->ReturnMenu(stoledMenuDataList, rudeCustomer->Position(),
                                    [offer] { OfferRefund(offer); });
}
