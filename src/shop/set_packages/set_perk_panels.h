#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "progression/rewards/reward_data.h"

class Image;
class Label;
struct BenefitData;
struct SetPackageData;

/// Gives panel i item i, through `show`, and hides the panels that are left over.
template <class Panel, class Item, class Show>
void FillPanels(const std::vector<Panel*>& panels, const std::vector<Item>& items, Show show) {
  for (size_t i = 0; i < panels.size(); ++i) {
    panels[i]->SetActive(i < items.size());
    if (i < items.size()) (panels[i]->*show)(items[i]);
  }
}

/// A set's benefit on one line, in the shop's list.
class ShopBenefitPanel : public Component {
 public:
  void SetBenefitData(const BenefitData& benefit);

  Label* benefitText = nullptr;
};

/// A set's benefit in its detail panel.
class ShopSetPackageBenefitPanel : public Component {
 public:
  void SetBenefitData(const BenefitData& benefit);

  Label* titleText = nullptr;
  Label* valueText = nullptr;
};

/// The picture of a set's reward.
class ShopRewardPanel : public Component {
 public:
  void SetRewardData(const RewardData& reward);

  Image* thumImg = nullptr;
  /// A character's picture has room round it, so it is raised and enlarged by these.
  float figureLift = 0;
  float figureScale = 1;

 protected:
  RewardData rewardData;
};

/// The same in the detail panel, where a tap tells more.
class ShopSetPackageRewardPanel : public ShopRewardPanel {
 public:
  void OnClickedInfo();
};

/// The detail panel's list of benefits.
class ShopSetPackageMainBenefitPanel : public Component {
 public:
  void SetSetPackageData(const SetPackageData& set);

  std::vector<ShopSetPackageBenefitPanel*> benefitPanels;
};

/// The detail panel's row of rewards.
class ShopSetPackageMainRewardPanel : public Component {
 public:
  void SetSetPackageData(const SetPackageData& set);

  std::vector<ShopSetPackageRewardPanel*> rewardPanels;
};
