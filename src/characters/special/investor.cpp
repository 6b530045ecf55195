/*
 * Brings the investor to his place, puts up a bubble with an offer, and sends him off once it is
 * settled or after a minute without a tap. The behaviour runs the walk and the clock, the canvas
 * the offer. They share clicked: the canvas sets it, the clock reads it, and Spawn clears it for
 * the next visit.
 */
#include "characters/special/investor.h"

#include "characters/special/special_customer_anim_mgr.h"
#include "characters/visitor_offer.h"
#include "core/player/user_menu_loader.h"
#include "core/sound/sound_mgr.h"
#include "engine/base/saturate.h"
#include "world/benefits/benefit_state.h"
#include "world/facilities/facility_place.h"

namespace {

constexpr int kMealsOffered = 30;
constexpr float kStaySec = 60;

}  // namespace

void InvestSpecialCustomerCanvas::InitCanvas(SpecialCustomer& customer) {
  specialCustomer = &customer;
  ActiveCanvas(false);
}

void InvestSpecialCustomerCanvas::OpenCanvas() {
  ActiveCanvas(true);
  const int meal =
      CurrentBenefits().GetGoldWithBenefit(UserMenuLoader::Instance().GetMaxPriceMenu());
  // If the best meal brings 200 after benefits, this is 6000; SaturatingMul caps a huge product
  // instead of overflowing.
  rewardGold = SaturatingMul(meal, kMealsOffered);
}

void InvestSpecialCustomerCanvas::ClickedBtn() {
  if (offering) return;
  // Set before Open, so that an answer arriving during that call is not overwritten.
  clicked = offering = true;
  PlayClick();
  const VisitorOffer offer{.character = adSuggestCharThum,
                           .titleKey = "word_suggest_invest",
                           .textKey = "message_suggest_invest",
                           .gold = rewardGold,
                           .placement = AdsHelper::EPlacement::product,
                           .itemId = "special_ad_reward"};
  offer.Open({*this, [this](OfferOutcome outcome) { OnSettled(outcome); }});
}

void InvestSpecialCustomerCanvas::OnSettled(OfferOutcome outcome) {
  offering = false;
  // The bubble stays up, so the player can tap again for the same rewardGold.
  if (outcome == OfferOutcome::adNotWatched) return;
  if (outcome == OfferOutcome::paid) PlaySound(SoundEffectName::get_wealth);
  Dismiss();
}

void InvestSpecialCustomerCanvas::Dismiss() {
  ActiveCanvas(false);
  specialCustomer->Leave();
}

void InvestSpecialCustomerBehaviour::InitBehaviour(SpecialCustomer& customer) {
  SpecialCustomerBehaviour::InitBehaviour(customer);
  investSpecialCustomerCanvas->InitCanvas(customer);
}

void InvestSpecialCustomerBehaviour::EnterFacility() {
  // The clock starts on arrival, so the walk doesn't use up the 60 s. MoveTo plays the walk
  // animation, so the active one has to wait for arrival too.
  specialCustomer->MoveTo(specialCustomer->PlacePosition(FacilityPlaceType::invest_point), [this] {
    specialCustomer->SetDirection(CharDirection::left);
    investSpecialCustomerCanvas->OpenCanvas();
    specialCustomer->animMgr->PlayAnim(SpecialCustomerAnimType::active);
    StartRoutine(ProcessDuraction());
  });
}

Routine InvestSpecialCustomerBehaviour::ProcessDuraction() {
  co_await Seconds(kStaySec);
  // Once asked, he waits for the answer.
  if (!investSpecialCustomerCanvas->clicked) investSpecialCustomerCanvas->Dismiss();
}
