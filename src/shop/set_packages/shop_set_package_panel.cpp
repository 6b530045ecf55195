/*
 * Keeps a set's card in the shop's list current: it is shown only while the catalogue has the set
 * and its product is unlocked, and a seasonal card also needs its season.
 */
#include "shop/set_packages/shop_set_package_panel.h"

#include "core/text/text_loader.h"
#include "engine/ui/label.h"
#include "shop/products/product_catalogue.h"
#include "shop/screen/shop_mgr.h"
#include "shop/set_packages/set_package_catalogue.h"
#include "shop/set_packages/set_package_panel.h"
#include "shop/set_packages/set_perk_panels.h"

void ShopSetPackagePanel::Refresh() {
  const SetPackageData* set = SetPackageLoader::Instance().GetSetPackageData(setPackageKey);
  ActivePanel(set && productData->unlockConditionData.CheckUnlockCondition());
  // A missing set has just hidden the panel, so the set is not null after this.
  if (!IsActive()) return;
  ownCountText->SetText(Localized("word_own") + OwnCountText(*set));
  FillPanels(benefitPanels, set->benefitDatas, &ShopBenefitPanel::SetBenefitData);
  FillPanels(rewardPanels, set->rewardDatas, &ShopRewardPanel::SetRewardData);
}

// Nothing is paid here; buying happens in the window this opens.
void ShopSetPackagePanel::Purchase() { ShopMgr::Instance()->OpenSetPackage(setPackageKey); }

void ShopSeasonSetPackagePanel::Refresh() {
  seasonInfo.CheckSeason() ? ShopSetPackagePanel::Refresh() : ActivePanel(false);
}
