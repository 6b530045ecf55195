#include "shop/set_packages/set_package_panel.h"

#include "core/player/user_lv_loader.h"
#include "core/player/user_product_loader.h"
#include "core/player/user_set_package_loader.h"
#include "core/popups/popup_mgr.h"
#include "core/sound/sound_mgr.h"
#include "core/text/text_loader.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shop/interiors/interior_info_mgr.h"
#include "shop/prices/price_btn.h"
#include "shop/products/product_catalogue.h"
#include "shop/products/shop_base_panel.h"
#include "shop/screen/shop_mgr.h"
#include "shop/set_packages/set_element_panel.h"
#include "shop/set_packages/set_package_catalogue.h"
#include "shop/set_packages/set_perk_panels.h"
#include "world/areas/area_mgr.h"

std::string OwnCountText(const SetPackageData& set) {
  return fmt::format("({}/{})", UserSetPackageLoader::Instance().GetOwnElementCount(set.key),
                     set.setElementDatas.size());
}

void ApplyOutlineTheme(Label& label, const SetPackageData& set) {
  TextStyle style = label.Style();
  style.color = set.themeMeterial;
  style.outlineColor = set.themeOutlineMeterial;
  label.SetStyle(style);
}

void ShopSetPackageCanvas::OpenSetPackage(SetPackageKey key) {
  setPackageData = SetPackageLoader::Instance().GetSetPackageData(key);
  ActivePanel(setPackageData != nullptr);
  UpdatePanel();
}

void ShopSetPackageCanvas::UpdatePanel() {
  if (IsShown() && setPackageData) ShowSet(*setPackageData);
}

void ShopSetPackageCanvas::ShowSet(const SetPackageData& set) {
  bgImg->SetSprite(set.shopBgThum);
  for (Image* ground : infoBgImg) ground->color = set.infoBgColor;
  for (Label* label : themeOutlineTexts) ApplyOutlineTheme(*label, set);
  titleText->SetText(TextLoader::Instance().GetText(NameOf(set.key) + "_name"));
  ownCountText->SetText(OwnCountText(set));
  FillPanels(benefitPanels, set.benefitDatas, &ShopSetPackageBenefitPanel::SetBenefitData);
  FillPanels(rewardPanels, set.rewardDatas, &ShopRewardPanel::SetRewardData);
  FillPanels(shopSetElementPanels, set.setElementDatas, &ShopSetElementPanel::SetSetElementData);
  for (ShopSetElementPanel* element : shopSetElementPanels) {
    if (element->IsActive()) element->UpdatePanel();
  }
}

void ShopSetPackageCanvas::OnClickedClose() {
  PlayClick();
  ActivePanel(false);
}

void SetPackagePanel::OnClickedClose() {
  ShopSetPackageCanvas::OnClickedClose();
  ShopMgr::Instance()->UpdateMgr();
}

void SetPackagePanel::ShowSet(const SetPackageData& set) {
  ShopSetPackageCanvas::ShowSet(set);
  const ProductData* product = ProductLoader::Instance().GetProductData(set.productKey);
  purchsePanelObj->SetActive(
      product && !UserSetPackageLoader::Instance().CheckOwnAllElement(set.key) &&
      UserProductLoader::Instance().GetOrAddUserPurchaseState(set.productKey).count == 0);
  if (!product) return;
  purchaseBtn->SetPriceData({product->currency, product->price},
                            [this, product] { PurchaseSet(*product); });
}

void SetPackagePanel::PurchaseSet(const ProductData& product) {
  const Action grant = [&product] {
    UserProductLoader::Instance().PurchaseProduct(product);
    UserLvLoader::Instance().CheckLvUp();
    ShopMgr::Instance()->UpdateMgr();
    AreaMgr::Instance()->UpdateGame();
    InteriorInfoMgr::Instance()->UpdateGame();
  };
  const PriceData& price = purchaseBtn->priceData;
  if (price.currency == Currency::in_app) return grant();
  if (!price.CheckAbleToPurchase(true)) return;
  PopupMgr::Instance()->OpenPopup(
      PopupType::purchase, TextLoader::Instance().GetText(product.productKey), product.thum, price,
      PayOnSuccess(price, ShopBasePanel::kPlacement, product.productKey, grant));
}
