/*
 * Fills the lines and pictures that show what a set gives. The two main panels hand a set's lists
 * to FillPanels, so the same panels are refilled as other sets are shown. A reward's panel also
 * keeps a copy of its reward, which a later tap looks up among the customers or menus.
 */
#include "shop/set_packages/set_perk_panels.h"

#include "characters/customers/customer_catalogue.h"
#include "characters/customers/customer_mgr.h"
#include "core/sound/sound_mgr.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kitchen/menus/menu_catalogue.h"
#include "kitchen/menus/menu_windows.h"
#include "shop/set_packages/set_package_catalogue.h"
#include "world/benefits/benefit_data.h"

void ShopBenefitPanel::SetBenefitData(const BenefitData& benefit) {
  benefitText->SetText(benefit.GetBenefitTitle() + " " + benefit.GetValueToString());
}

void ShopSetPackageBenefitPanel::SetBenefitData(const BenefitData& benefit) {
  titleText->SetText(benefit.GetBenefitTitle());
  valueText->SetText(benefit.GetValueToString());
}

void ShopRewardPanel::SetRewardData(const RewardData& reward) {
  using enum RewardType;
  rewardData = reward;
  const RewardType type = reward.rewardType;
  const bool figure = type == customer || type == rude || type == special || type == expert;
  thumImg->SetSprite(reward.GetThumSprite());
  // Both values are written every time, because a reused panel may still carry a character's. With
  // a lift of 30 and a scale of 1.4, a customer is placed at y 30 and enlarged, while a menu goes
  // back to 0 and 1.
  thumImg->GetNode()
      .SetLocalPosition({0, figure ? figureLift : 0})
      .SetScale(figure ? figureScale : 1);
}

// Only customers and menus have a window to open. Another kind of reward just clicks, and so does
// a value that its table lacks.
void ShopSetPackageRewardPanel::OnClickedInfo() {
  PlayClick();
  if (rewardData.rewardType == RewardType::customer) {
    const CustomerData* kind = CustomerLoader::Instance().GetCustomerData(rewardData.rewardValue);
    if (kind) CustomerMgr::Instance()->OpenCustomerSimple(*kind);
  } else if (rewardData.rewardType == RewardType::menu) {
    const MenuData* menu = MenuLoader::Instance().GetMenuData(rewardData.rewardValue);
    if (menu) MenuInfoMgr::Instance()->OpenMenuSimple(*menu);
  }
}

void ShopSetPackageMainBenefitPanel::SetSetPackageData(const SetPackageData& set) {
  FillPanels(benefitPanels, set.benefitDatas, &ShopSetPackageBenefitPanel::SetBenefitData);
}

void ShopSetPackageMainRewardPanel::SetSetPackageData(const SetPackageData& set) {
  FillPanels(rewardPanels, set.rewardDatas, &ShopRewardPanel::SetRewardData);
}
