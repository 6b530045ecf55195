#include "shop/screen/shop_mgr.h"

#include "core/text/text_loader.h"
#include "shop/screen/shop_canvas.h"
#include "shop/screen/shop_popups.h"
#include "shop/set_packages/set_package_panel.h"

void ShopMgr::Awake() {
  shopCanavs->InitCanvas();
  shopPopupCanvas->InitCanvas();
  TextLoader::Instance().AddLanguageChange(*this, [this] { UpdateMgr(); });
}

void ShopMgr::StartGame() { shopCanavs->StartGame(); }

void ShopMgr::UpdateMgr() { shopCanavs->UpdateCanvas(); }

void ShopMgr::OpenShop() { shopCanavs->OpenShop(); }

void ShopMgr::OpenCurrencyPage() {
  OpenShop();
  shopCanavs->setPackagePanel->ActivePanel(false);
  shopCanavs->ActiveCategory(ShopCategory::currency);
}

void ShopMgr::OpenSetPackage(SetPackageKey key) {
  if (!shopCanavs->IsActive()) OpenShop();
  shopCanavs->OpenSetPackage(key);
}
