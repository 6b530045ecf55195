#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "shop/set_packages/set_package_key.h"

class Image;
class Label;
class ShopSetElementMainPanel;
class ShopSetPackageMainBenefitPanel;
class ShopSetPackageMainRewardPanel;
class ShopSetPackagePurchaseBtn;
struct SetPackageData;

/// "(2/5)": how many of a set's pieces the player owns.
std::string OwnCountText(const SetPackageData& set);
/// Gives a label the set's colours for letters and their outline.
void ApplyOutlineTheme(Label& label, const SetPackageData& set);

/// Shows one set in its own colours: its pieces, its benefits and its rewards.
class ShopSetPackageCanvas : public Component {
 public:
  void InitPanel() { ActivePanel(false); }
  void ActivePanel(bool active) { SetActive(active); }
  /// Does nothing for a set that the catalogue lacks.
  void OpenSetPackage(SetPackageKey key);
  /// Does nothing while it is hidden.
  void UpdatePanel();
  virtual void OnClickedClose();

  Image* bgImg = nullptr;
  std::vector<Image*> infoBgImg;
  Label* titleText = nullptr;
  Label* ownCountText = nullptr;
  std::vector<Label*> themeOutlineTexts;
  ShopSetElementMainPanel* elementMainPanel = nullptr;
  ShopSetPackageMainBenefitPanel* benefitPanel = nullptr;
  ShopSetPackageMainRewardPanel* rewardPanel = nullptr;

 protected:
  virtual void SetSetPackageData(const SetPackageData& set);

 private:
  const SetPackageData* setPackageData = nullptr;
};

/// The set's detail panel in the shop, which also sells the whole set at once.
class SetPackagePanel : public ShopSetPackageCanvas {
 public:
  void OnClickedClose() override;

  Node* purchsePanelObj = nullptr;
  ShopSetPackagePurchaseBtn* purchaseBtn = nullptr;

 private:
  void SetSetPackageData(const SetPackageData& set) override;
};
