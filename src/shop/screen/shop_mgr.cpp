/*
 * Passes calls from the rest of the game to the shop's canvas, and refreshes it when the language
 * changes.
 */
#include "shop/screen/shop_mgr.h"

#include "core/text/text_loader.h"
#include "shop/screen/shop_canvas.h"
#include "shop/screen/shop_popups.h"
#include "shop/set_packages/set_package_panel.h"
#include "ui_kit/theme.h"
#include "ui_kit/window_closer.h"

void ShopMgr::Awake() {
  shopCanavs->InitCanvas();
  shopPopupCanvas->InitCanvas();
  TextLoader::Instance().AddLanguageChange(*this, [this] { UpdateMgr(); });
}

void ShopMgr::StartGame() { shopCanavs->StartGame(); }

void ShopMgr::UpdateMgr() { shopCanavs->UpdateCanvas(); }

void ShopMgr::OpenShop() { shopCanavs->OpenShop(); }

void ShopMgr::OpenCurrencyPage() {
  // The currency bar and the "not enough" popup lead here from windows that lie over the shop.
  for (const kit::Layer layer : {kit::Layer::popup, kit::Layer::info, kit::Layer::setDetail}) {
    kit::WindowCloser::CloseAllOn(layer);
  }
  OpenShop();
  // Must follow `OpenShop`, which always selects the package page.
  shopCanavs->ActiveCategory(ShopCategory::currency);
}

void ShopMgr::OpenSetPackage(SetPackageKey key) {
  // Opening a shop that is already open would throw the player back to the top of the package
  // page.
  if (!shopCanavs->IsActive()) OpenShop();
  shopCanavs->OpenSetPackage(key);
}
