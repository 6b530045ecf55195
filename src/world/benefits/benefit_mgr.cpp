/*
 * Recomputes the benefit state and then updates what reads it. The order matters: the owned
 * benefits and the four booster flags have to be complete before invites, the gold panel, wealth
 * and orders are refreshed, or those would work with the old values.
 */
#include "world/benefits/benefit_mgr.h"

#include "core/hud/currency_bar.h"
#include "shop/boosters/subscription_mgr.h"
#include "world/invites/invite_mgr.h"
#include "world/orders/order_mgr.h"
#include "world/wealth/wealth_mgr.h"

void BenefitMgr::UpdateBenefit() {
  using enum SubscriptionCategory;
  const SubscriptionMgr& boosters = *SubscriptionMgr::Instance();
  benefitState.SumOwnedBenefits();
  benefitState.activeSubscriptionDoubleGold = boosters.IsRunning(sub_pick_double_gold);
  benefitState.activeSubscriptionInvite = boosters.IsRunning(sub_invite);
  benefitState.activeSubscriptionAutoOrder = boosters.IsRunning(sub_auto_accept_order);
  benefitState.activeSubscriptionAutoGoldPick = boosters.IsRunning(sub_auto_gold_pick);

  InviteMgr::Instance()->UpdateGame();
  StateMgr::Instance()->stateCanvas->goldPanel->UpdatePanel();
  WealthMgr::Instance()->UpdateMgr();
  // Unlike the managers above, this one may be absent from the scene.
  if (OrderMgr* orders = OrderMgr::Instance()) orders->UpdateMgr();
}

void RefreshBenefits() {
  if (BenefitMgr* mgr = BenefitMgr::Instance()) mgr->UpdateBenefit();
}
