/*
 * Shows the pieces of a set and sells them one by one. A press on the price button leads to
 * `PurchaseElement`, which checks the balance and asks; a yes leads to `Buy`, which grants the
 * piece, takes the price and refreshes the screens that show it. `SetSetElementData` must come
 * before the other calls, since they read the pointers it stores.
 */
#include "shop/set_packages/set_element_panel.h"

#include "core/hud/currency_bar.h"
#include "core/player/user_set_package_loader.h"
#include "core/popups/popup_mgr.h"
#include "core/sound/sound_mgr.h"
#include "core/tables/lookup.h"
#include "core/text/text_loader.h"
#include "engine/base/strings.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shop/interiors/interior_catalogue.h"
#include "shop/interiors/interior_info_mgr.h"
#include "shop/prices/price_btn.h"
#include "shop/products/shop_base_panel.h"
#include "shop/screen/shop_mgr.h"
#include "shop/set_packages/set_package_catalogue.h"
#include "shop/set_packages/set_perk_panels.h"
#include "world/wealth/wealth_mgr.h"

void ShopSetElementPanel::SetSetElementData(const SetElementData& element) {
  setElementData = &element;
  // Null for a piece that isn't furniture, and the later steps test for it before they offer
  // details or a sale.
  interiorProductData = element.category == SetElementCategory::interior
                            ? InteriorLoader::Instance().GetInteriorProductData(element.info)
                            : nullptr;
  purchaseBtn->SetPriceData({element.currency, element.price}, [this] { PurchaseElement(); });
  // A piece's price reads as its table writes it, not shortened as amounts are.
  purchaseBtn->valueText->SetText(element.price);
  thumImg->SetSprite(ThumOf(interiorProductData));
  thumImg->SetEnabled(interiorProductData != nullptr);
  nameText->SetEnabled(interiorProductData == nullptr);
  nameText->SetText(element.GetElementName());
}

void ShopSetElementPanel::UpdatePanel() {
  const bool owned = UserSetPackageLoader::Instance().CheckOwn(*setElementData);
  ownPanelObj->SetActive(owned);
  // A piece that is neither owned nor sold shows no button and no owned mark.
  purchaseBtn->ActivePanel(!owned && interiorProductData);
}

void ShopSetElementPanel::OnClickedInfoBtn() {
  PlayClick();
  if (interiorProductData) InteriorInfoMgr::Instance()->OpenInteriorSimple(*interiorProductData);
}

void ShopSetElementPanel::PurchaseElement() {
  const PriceData& price = purchaseBtn->priceData;
  if (!interiorProductData || !price.CheckAbleToPurchase(true)) return;
  const std::string question =
      Format(Localized("message_ask_purchase_interior"), setElementData->GetElementName());
  // The callback holds `this`, so the panel must still exist when the answer comes. Any result but
  // success leaves everything as it was.
  const ResultCallback onAnswer = [this](CallbackResult result) {
    if (result == CallbackResult::success) Buy();
  };
  PopupMgr::Instance()->OpenPopup(PopupType::purchase, question, interiorProductData->thum, price,
                                  onAnswer);
}

void ShopSetElementPanel::Buy() {
  // The piece is granted before it is paid for, so the balance must be sure first.
  const PriceData& price = purchaseBtn->priceData;
  // Checked a second time, because the balance may have changed while the question was open.
  if (!price.CheckAbleToPurchase(true)) return;
  UserSetPackageLoader::Instance().PurchaseElement(*setElementData, true);
  price.Spend(ShopBasePanel::kPlacement, "set_package_" + setElementData->info);
  // The refreshes follow both the grant and the payment, so the panels read the new ownership and
  // the new balance.
  ShopMgr::Instance()->UpdateMgr();
  InteriorInfoMgr::Instance()->UpdateGame();
  StateMgr::Instance()->UpdateGame();
  FlyWealthFromCenter(WealthType::follow, interiorProductData->follow);
}

void ShopSetElementMainPanel::SetSetPackageData(const SetPackageData& set) {
  FillPanels(shopSetElementPanels, set.setElementDatas, &ShopSetElementPanel::SetSetElementData);
  for (ShopSetElementPanel* element : shopSetElementPanels) {
    // Panels beyond the set's pieces are skipped: with 4 panels and 3 pieces, the last may have no
    // element for `UpdatePanel` to read.
    if (element->IsActive()) element->UpdatePanel();
  }
}
