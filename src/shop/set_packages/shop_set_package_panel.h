#pragma once

#include <vector>

#include "kitchen/events/season_scenery.h"
#include "shop/products/shop_base_panel.h"
#include "shop/set_packages/set_package_key.h"

class ShopBenefitPanel;
class ShopRewardPanel;

/// A set's entry in the shop's list. Its button opens the set's detail panel.
class ShopSetPackagePanel : public ShopBasePanel {
 public:
  SetPackageKey setPackageKey{};
  Label* ownCountText = nullptr;
  std::vector<ShopBenefitPanel*> benefitPanels;
  std::vector<ShopRewardPanel*> rewardPanels;

 protected:
  void Refresh() override;

 private:
  void Purchase() override;
};

/// An entry that is listed only in its season.
class ShopSeasonSetPackagePanel : public ShopSetPackagePanel {
 public:
  SeasonInfo seasonInfo;

 private:
  void Refresh() override;
};
