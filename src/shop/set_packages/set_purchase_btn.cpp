/*
 * Offers a whole set as one product of the shop. Taking a set looks up its product, and the price,
 * the answer whether it is on sale and the purchase all work from that. An in_app product is shown
 * as free and granted at once; other currencies need enough funds and go through the purchase
 * popup before the set is granted.
 */
#include "shop/set_packages/set_purchase_btn.h"

#include "core/player/user_lv_loader.h"
#include "core/player/user_product_loader.h"
#include "core/popups/popup_mgr.h"
#include "core/text/text_loader.h"
#include "engine/ui/label.h"
#include "shop/interiors/interior_info_mgr.h"
#include "shop/prices/price_btn.h"
#include "shop/products/product_catalogue.h"
#include "shop/products/shop_base_panel.h"
#include "shop/screen/shop_mgr.h"
#include "shop/set_packages/set_package_catalogue.h"
#include "world/areas/area_mgr.h"

namespace {

void GrantSet(const ProductData& product) {
  // The purchase comes first, so that the level check and the updates see its effects.
  UserProductLoader::Instance().PurchaseProduct(product);
  UserLvLoader::Instance().CheckLvUp();
  ShopMgr::Instance()->UpdateMgr();
  AreaMgr::Instance()->UpdateGame();
  InteriorInfoMgr::Instance()->UpdateGame();
}

}  // namespace

void ShopSetPackagePurchaseBtn::SetSetPackageData(const SetPackageData& set) {
  productData = ProductLoader::Instance().GetProductData(set.productKey);
  // The button then keeps its earlier price, but IsOnSale is false and the detail panel hides the
  // row.
  if (!productData) return;
  priceBtn->SetPriceData({productData->currency, productData->price}, [this] { OnClickedBtn(); });
  if (productData->currency == Currency::in_app) {
    priceBtn->valueText->SetText(Localized("word_free"));
  }
}

bool ShopSetPackagePurchaseBtn::IsOnSale() const {
  return productData &&
         UserProductLoader::Instance().GetOrAddUserPurchaseState(productData->productKey).count ==
             0;
}

void ShopSetPackagePurchaseBtn::OnClickedBtn() {
  if (!productData) return;
  // The popup's callback runs later, when productData may already point to another set's product.
  // This reference stays with the one that was tapped.
  const ProductData& product = *productData;
  const PriceData& price = priceBtn->priceData;
  if (price.currency == Currency::in_app) return GrantSet(product);
  if (!price.CheckAbleToPurchase(true)) return;
  PopupMgr::Instance()->OpenPopup(PopupType::purchase, Localized(product.productKey), product.thum,
                                  price,
                                  PayOnSuccess(price, ShopBasePanel::kPlacement, product.productKey,
                                               [&product] { GrantSet(product); }));
}
