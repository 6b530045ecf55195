/*
 * Shows one popup store product as a tile and sells it. The tile hands its product to the purchase
 * button, which builds a price from it. A tap on the button leads either to a rewarded ad or to a
 * confirmation popup, and both end in `PurchasedProduct`, which grants the goods and refreshes the
 * screens. Tile and button keep bare pointers to the product, so the catalogue that owns it must
 * outlive them.
 */
#include "shop/popup_store/popup_store_product_panel.h"

#include "core/popups/popup_mgr.h"
#include "core/sound/sound_mgr.h"
#include "core/text/text_loader.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kitchen/menus/menu_windows.h"
#include "progression/tutorial/tutorial_mgr.h"
#include "services/ads/ad_mgr.h"
#include "shop/interiors/interior_info_mgr.h"
#include "shop/popup_store/popup_store.h"
#include "shop/popup_store/popup_store_catalogue.h"
#include "shop/popup_store/user_popup_store_loader.h"
#include "shop/products/offer_ad.h"
#include "world/facilities/facility_mgr.h"
#include "world/wealth/wealth_mgr.h"

void PopupStorePurchaseBtn::SetData(const PopupStoreProductData& product) {
  popupStoreProductData = &product;
  priceData = {product.currency, product.price};
  adTicketBtn->SetActive(product.currency == Currency::ad);
  currencyImg->SetSprite(priceData.GetIconThum());
  valueText->SetText(priceData.GetValue());
}

void PopupStorePurchaseBtn::OnClickedBtn() {
  CommonPurchaseBtn::OnClickedBtn();
  const PopupStoreProductData& product = *popupStoreProductData;
  // While an ad for this key is running the tap is dropped, and `resultCallback` is not called
  // either.
  if (IsAdPending(product.info)) return;
  // With true, a lack of gold or crystals opens a popup, while a route price leads to its place.
  // The owner hears false in both cases.
  if (!priceData.CheckAbleToPurchase(true)) return resultCallback(false);
  const Action grant = [this] { PurchasedProduct(); };
  if (priceData.currency == Currency::ad) {
    // An ad needs no confirmation and no `Spend`; the watched ad itself runs `grant`.
    return AdMgr::Instance()->ShowRewardedVideoAds(AdsHelper::EPlacement::popup_store,
                                                   AwaitAd(*this, product.info, grant));
  }
  PopupMgr::Instance()->OpenPopup(PopupType::purchase, Localized("message_ask_purchase"),
                                  product.GetProductThum(), priceData,
                                  PayOnSuccess(priceData, "popup_store", product.info, grant));
}

void PopupStorePurchaseBtn::PurchasedProduct() {
  const PopupStoreProductData& product = *popupStoreProductData;
  PlaySound(SoundEffectName::purchase);
  // The goods go to the player before the managers below are updated, so that those already find
  // them owned.
  UserPopupStoreLoader::Instance().PurchaseProduct(product);
  // A tutorial skips only this popup; the goods are granted all the same.
  if (!IsTutorialing()) {
    PopupMgr::Instance()->OpenPopup(PopupType::complete_purchase, product.GetProductThum(),
                                    product.GetPurchasedText(), nullptr);
  }
  FlyFollowFromCenter(product.GetFollow());
  FacilityMgr::Instance()->UpdateGame();
  InteriorInfoMgr::Instance()->UpdateGame();
  PopupStoreMgr::Instance()->UpdateMgr();
  resultCallback(true);
}

void PopupStoreProductPanel::SetData(const PopupStoreProductData* product) {
  // A product without a picture is treated like null, and `UpdateUI` then hides the tile.
  popupStoreProductData = product && product->GetProductThum() ? product : nullptr;
  if (!popupStoreProductData) return;
  thumImg->SetSprite(product->GetProductThum());
  purchaseBtn->SetData(*product);
}

void PopupStoreProductPanel::UpdateUI() {
  ActiveUI(popupStoreProductData != nullptr);
  if (!popupStoreProductData) return;
  const bool owned = popupStoreProductData->CheckOwn();
  // The mark and the button are built on the same spot, so just one of them may show.
  ownPanel->SetActive(owned);
  purchaseBtn->ActiveUI(!owned);
}

void PopupStoreProductPanel::OnClickedBtn() {
  CommonBtn::OnClickedBtn();
  if (const MenuData* menu = popupStoreProductData->GetMenu()) {
    MenuInfoMgr::Instance()->OpenMenuSimple(*menu);
  } else if (const InteriorProductData* offer = popupStoreProductData->GetOffer()) {
    InteriorInfoMgr::Instance()->OpenInteriorSimple(*offer);
  }
}
