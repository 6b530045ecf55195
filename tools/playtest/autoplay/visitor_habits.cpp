#include "characters/rude/rude_customer.h"
#include "characters/rude/rude_customer_mgr.h"
#include "characters/special/gold_visitor.h"
#include "characters/special/investor.h"
#include "characters/special/special_customer_mgr.h"
#include "core/popups/popup_mgr.h"
#include "engine/scene/node.h"
#include "playtest/autoplay/ad_habits.h"
#include "playtest/autoplay/player.h"
#include "world/wealth/wealth_mgr.h"

namespace playtest {
namespace {

/// So that an ad that never comes does not keep the player asking.
constexpr double kInvestorAskedEverySec = 20;
constexpr double kReadOfferSec = 1;
/// Any more, and it is time to pick some up.
constexpr int kMostDropsToTickle = WealthMgr::kMaxDrops / 2;

const Habit kTakeAdOffer("answer an offer of gold for an ad", Priority::answer, [](Player& player) {
  const auto* offer = PopupMgr::Instance()->GetBasePopupCanvas(PopupType::suggest_ad);
  if (!offer->IsShown()) return false;
  player.Wait(kReadOfferSec);
  // An offer that is left standing is closed like any other window.
  return AcceptsAd(player) && player.Tap(*offer->GetNode().Find("YesBtn"));
});

const Habit kShooRude("shoo a rude customer", Priority::urgent, [](Player& player) {
  const RudeCustomer* rude = RudeCustomerMgr::Instance()->GetCurRudeCustomer();
  return rude && rude->entered && !rude->kicked && player.Tap(rude->GetNode());
});

bool AttendTo(Player& player, const SpecialCustomer& customer) {
  const SpecialCustomerBehaviour* act = customer.specialCustomerBehaviour;
  if (const auto* gold = dynamic_cast<const TouchGoldSpawnSpecialCustomerBehaviour*>(act)) {
    return gold->readyToTouch && WealthMgr::Instance()->spawnedWealth() < kMostDropsToTickle &&
           player.Tap(customer.GetNode());
  }
  const auto* investor = dynamic_cast<const InvestSpecialCustomerBehaviour*>(act);
  return investor && investor->investSpecialCustomerCanvas->IsShown() &&
         player.Every(kInvestorAskedEverySec, "investor") && player.Tap("InvestBtn");
}

const Habit kWelcomeSpecial("welcome special customers", Priority::urgent, [](Player& player) {
  if (!player.IsIn(AreaType::bakery)) return false;
  // A copy: frames run during a tap, and someone may leave.
  const auto present = SpecialCustomerMgr::Instance()->curSpecialCustomers;
  return std::ranges::any_of(
      present, [&](const SpecialCustomer* customer) { return AttendTo(player, *customer); });
});

}  // namespace
}  // namespace playtest
