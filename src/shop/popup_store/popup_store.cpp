/*
 * Opens a popup store, fills its window from the catalogue and keeps the badges in step with what
 * is owned. The manager opens the canvas and then hands it the store type; closing raises an event
 * for screens that show furniture.
 */
#include "shop/popup_store/popup_store.h"

#include <algorithm>

#include "core/events/listener_mgr.h"
#include "core/popups/common_popups.h"
#include "core/text/text_loader.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "shop/popup_store/popup_store_catalogue.h"
#include "shop/popup_store/popup_store_product_panel.h"

void PopupStoreCanvas::SetData(PopupStoreType type) {
  const PopupStoreData* store = PopupStoreLoader::Instance().GetPopupStoreData(type);
  if (!store) return;
  periodDisplayPanel->SetData(store->startDate, store->endDate, store->annually);
  titleText->SetText(Localized(NameOf(type) + "_title"));
  subText->SetText(Localized(NameOf(type) + "_sub"));
  const auto products = PopupStoreLoader::Instance().GetPopupStoreProductDatas(type);
  // Panels without a product are given null, so none keeps an offer of the store shown before.
  for (size_t i = 0; i < productPanels.size(); ++i) {
    productPanels[i]->SetData(i < products.size() ? products[i] : nullptr);
  }
  UpdateUI();
}

void PopupStoreCanvas::UpdateUI() {
  for (PopupStoreProductPanel* panel : productPanels) panel->UpdateUI();
}

void PopupStoreCanvas::CloseCanvas() {
  CommonCanvas::CloseCanvas();
  // InteriorMgr listens for this event and redraws its canvas, which may show slots changed by a
  // purchase here.
  RaiseEvent(ListenerType::purchase_interior_effect);
}

void PopupStoreOpenBtn::OnClickedBtn() {
  CommonBtn::OnClickedBtn();
  PopupStoreMgr::Instance()->OpenPopupStore(popupStoreType);
}

void PopupStoreRedDot::UpdateUI() {
  const auto products = PopupStoreLoader::Instance().GetPopupStoreProductDatas(popupStoreType);
  // For an empty list all_of is true, so a store without products leaves the badge dark.
  dotObj->SetActive(!std::ranges::all_of(products, &PopupStoreProductData::CheckOwn));
}

void PopupStoreMgr::OpenPopupStore(PopupStoreType type) {
  if (!PopupStoreLoader::Instance().GetPopupStoreData(type)) return;
  popupStoreCanvas->OpenCanvas([this] {
    for (PopupStoreRedDot* dot : popupStoreRedDots) dot->UpdateUI();
  });
  popupStoreCanvas->SetData(type);
}
