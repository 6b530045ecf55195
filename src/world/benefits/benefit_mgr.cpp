#include "world/benefits/benefit_mgr.h"

#include "core/hud/currency_bar.h"
#include "core/player/user_subscription_loader.h"
#include "shop/boosters/subscription_category.h"
#include "world/invites/invite_mgr.h"
#include "world/orders/order_mgr.h"
#include "world/wealth/wealth_mgr.h"

namespace {

bool IsRunning(SubscriptionCategory booster) {
  // TODO(SubscriptionMgr): ask GetSubscriptionTimer(booster) whether it is active instead.
  return UserSubscriptionLoader::Instance().CheckSubscript(booster).active;
}

}  // namespace

void BenefitMgr::UpdateBenefit() {
  using enum SubscriptionCategory;
  benefitState.SumOwnedBenefits();
  benefitState.activeSubscriptionDoubleGold = IsRunning(sub_pick_double_gold);
  benefitState.activeSubscriptionInvite = IsRunning(sub_invite);
  benefitState.activeSubscriptionAutoOrder = IsRunning(sub_auto_accept_order);
  benefitState.activeSubscriptionAutoGoldPick = IsRunning(sub_auto_gold_pick);

  InviteMgr::Instance()->UpdateGame();
  StateMgr::Instance()->stateCanvas->goldPanel->UpdatePanel();
  WealthMgr::Instance()->UpdateMgr();
  if (OrderMgr* orders = OrderMgr::Instance()) orders->UpdateMgr();
}

void RefreshBenefits() {
  if (BenefitMgr* mgr = BenefitMgr::Instance()) mgr->UpdateBenefit();
}
