#pragma once

#include <vector>

#include "core/events/red_dot_mgr.h"
#include "core/ui/common_ui.h"
#include "engine/base/math.h"
#include "engine/graphics/sprite.h"
#include "shop/screen/shop_category.h"
#include "shop/set_packages/set_package_key.h"

class Image;
class Label;
class ScrollView;
class SetPackagePanel;
class ShopBasePanel;
class UnlockConditionPanel;

/// The badge on a page's tab.
RedDotCategory BadgeOf(ShopCategory category);

/// The shop's button on the HUD.
class ShopOpenBtn : public CommonBtn {
 public:
  void OnClickedBtn() override;
};

/// A tab. Until the shop is opened to the player, only that of the currency page is offered.
class ShopCategoryBtn : public Component {
 public:
  explicit ShopCategoryBtn(ShopCategory category) : shopCategory(category) {}

  void ActiveBtn(bool active) { SetActive(active); }
  void ActiveCategory(ShopCategory category);
  void UpdateCategory();
  void OnClickedBtn();

  ShopCategory shopCategory;
  Image* image = nullptr;
  Label* label = nullptr;
  Sprite activeCtgSprite;
  Sprite inactiveCtgSprite;
  Color activeTextColor;
  Color inactiveTextColor;
};

/// A scrolling page of offers.
class ShopBaseCategoryPanel : public Component {
 public:
  explicit ShopBaseCategoryPanel(ShopCategory category) : shopCategory(category) {}

  void InitPanel();
  void StartGame();
  void ActivePanel(bool active) { SetActive(active); }
  /// Shows the page from its top if it is that category's, and hides it if not.
  void ActiveCategory(ShopCategory category);
  void UpdatePanel();

  ShopCategory shopCategory;
  ScrollView* scrollView = nullptr;
  std::vector<ShopBasePanel*> shopBasePanels;

 private:
  std::vector<UnlockConditionPanel*> unlockConditionPanels;
};

/// The shop screen. A refresh reaches only the page in view; the others catch up when shown.
class ShopCanavs : public Component {
 public:
  void InitCanvas();
  void StartGame();
  void ActiveCanvas(bool active) { SetActive(active); }
  void ActiveCategory(ShopCategory category);
  void UpdateCanvas();
  void OpenShop();
  void OpenSetPackage(SetPackageKey key);
  void ClickClose();

  std::vector<ShopBaseCategoryPanel*> shopBaseCategoryPanels;
  std::vector<ShopCategoryBtn*> shopCategoryBtns;
  SetPackagePanel* setPackagePanel = nullptr;
  ShopCategory shopCategory = ShopCategory::package;
};
