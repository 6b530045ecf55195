/*
 * Runs the shop screen: its tabs, its pages of offers and the set window.
 * `ShopCanavs::shopCategory` holds the page in view; `ActiveCategory` passes a new choice to every
 * tab and page, and each compares it with its own category. `InitCanvas` must run before the
 * others, because it is what collects the offers and unlock gates that `StartGame` and
 * `UpdatePanel` loop over.
 */
#include "shop/screen/shop_canvas.h"

#include "core/events/listener_mgr.h"
#include "core/sound/sound_mgr.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "progression/unlocks/unlock_panels.h"
#include "shop/products/offer_record.h"
#include "shop/products/shop_base_panel.h"
#include "shop/screen/shop_mgr.h"
#include "shop/set_packages/set_package_panel.h"

RedDotCategory BadgeOf(ShopCategory category) {
  switch (category) {
    case ShopCategory::package: return RedDotCategory::shop_package;
    case ShopCategory::operation: return RedDotCategory::shop_operation;
    default: return RedDotCategory::shop_currency;
  }
}

void ShopOpenBtn::OnClickedBtn() {
  CommonBtn::OnClickedBtn();
  ShopMgr::Instance()->OpenShop();
  SetRedDot(RedDotCategory::shop, false);
}

void ShopCategoryBtn::ActiveCategory(ShopCategory category) {
  const bool chosen = category == shopCategory;
  image->SetSprite(chosen ? activeCtgSprite : inactiveCtgSprite);
  label->color = chosen ? activeTextColor : inactiveTextColor;
}

void ShopCategoryBtn::UpdateCategory() {
  ActiveBtn(shopCategory == ShopCategory::currency || IsShopFunctionOn());
}

void ShopCategoryBtn::OnClickedBtn() {
  ShopCanavs& shop = *ShopMgr::Instance()->shopCanavs;
  // Pressing the tab already in view does nothing, so the page keeps its scroll position.
  if (shop.shopCategory == shopCategory) return;
  PlayClick();
  shop.ActiveCategory(shopCategory);
}

void ShopBaseCategoryPanel::InitPanel() {
  // Hidden nodes are searched too, or offers that start out hidden would never be set up or
  // refreshed.
  shopBasePanels = GetNode().FindAllInChildren<ShopBasePanel>(Search::includeHidden);
  unlockConditionPanels = GetNode().FindAllInChildren<UnlockConditionPanel>(Search::includeHidden);
  for (ShopBasePanel* panel : shopBasePanels) panel->InitPanel();
}

void ShopBaseCategoryPanel::StartGame() {
  for (ShopBasePanel* panel : shopBasePanels) panel->StartGame();
}

void ShopBaseCategoryPanel::ActiveCategory(ShopCategory category) {
  ActivePanel(category == shopCategory);
  if (category != shopCategory) return;
  // Past the check above, so only the page being shown clears its badge; the others keep theirs.
  SetRedDot(BadgeOf(category), false);
  scrollView->SetOffset(0);
  UpdatePanel();
}

void ShopBaseCategoryPanel::UpdatePanel() {
  // Gates are checked before the offers refresh.
  for (UnlockConditionPanel* gate : unlockConditionPanels) gate->CheckCondition();
  for (ShopBasePanel* panel : shopBasePanels) panel->UpdatePanel();
}

void ShopCanavs::InitCanvas() {
  for (ShopBaseCategoryPanel* page : shopBaseCategoryPanels) page->InitPanel();
  setPackagePanel->InitPanel();
  ActiveCanvas(false);
}

void ShopCanavs::StartGame() {
  for (ShopBaseCategoryPanel* page : shopBaseCategoryPanels) page->StartGame();
}

void ShopCanavs::OpenShop() {
  // The canvas must be active first, since `UpdateCanvas` returns early while it isn't shown and
  // the tabs would stay stale.
  ActiveCanvas(true);
  ActiveCategory(ShopCategory::package);
  UpdateCanvas();
}

void ShopCanavs::ActiveCategory(ShopCategory category) {
  shopCategory = category;
  for (ShopCategoryBtn* tab : shopCategoryBtns) tab->ActiveCategory(category);
  for (ShopBaseCategoryPanel* page : shopBaseCategoryPanels) page->ActiveCategory(category);
}

void ShopCanavs::UpdateCanvas() {
  if (!IsShown()) return;
  for (ShopCategoryBtn* tab : shopCategoryBtns) tab->UpdateCategory();
  for (ShopBaseCategoryPanel* page : shopBaseCategoryPanels) {
    // Hidden pages can be skipped because `ActiveCategory` refreshes a page when it is chosen.
    if (page->shopCategory == shopCategory) page->UpdatePanel();
  }
  setPackagePanel->UpdatePanel();
}

void ShopCanavs::OpenSetPackage(SetPackageKey key) { setPackagePanel->OpenSetPackage(key); }

void ShopCanavs::ClickClose() {
  PlayClick();
  RaiseEvent(ListenerType::purchase_interior_effect);
  ActiveCanvas(false);
  // The set window is built outside this canvas's node, so it has to be hidden separately.
  setPackagePanel->ActivePanel(false);
}
