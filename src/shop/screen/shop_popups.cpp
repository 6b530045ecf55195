/*
 * Shows one shop confirmation at a time and passes the yes or no to the caller. `OpenShopPopup`
 * picks the panel by type, fills it, then shows it; `Answer` runs the wrapped callback, which
 * tells the caller and closes the canvas.
 */
#include "shop/screen/shop_popups.h"

#include <algorithm>

#include "core/popups/common_popups.h"
#include "core/sound/sound_mgr.h"
#include "core/text/text_loader.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shop/prices/price_data.h"
#include "shop/products/product_catalogue.h"

void ShopBasePopupPanel::SetProductData(const ShopQuestion& question, Callback<bool> answer) {
  answer_ = std::move(answer);
  const ProductData& product = question.product;
  thumImg->SetSprite(question.thum ? question.thum : product.thum);
  titleText->SetText(question.title.empty() ? Localized(product.productKey) : question.title);
  if (pricePanel) pricePanel->SetPriceData({product.currency, product.price});
}

void ShopBasePopupPanel::Answer(bool yes) {
  PlayClick();
  answer_.Take()(yes);
}

void ShopAdPopupPanel::SetProductData(const ShopQuestion& question, Callback<bool> answer) {
  ShopBasePopupPanel::SetProductData(question, std::move(answer));
  messageText->SetText(question.message);
}

void ShopPopupCanvas::InitCanvas() {
  for (ShopBasePopupPanel* panel : shopBasePopupPanels) panel->InitPanel();
  ActiveCanvas(false);
}

void ShopPopupCanvas::OpenShopPopup(ShopPopupType type, const ShopQuestion& question,
                                    Callback<bool> answer) {
  const auto found =
      std::ranges::find(shopBasePopupPanels, type, &ShopBasePopupPanel::shopPopupType);
  // With no panel of this type, nothing opens, `answer` isn't called, and a popup already open
  // stays.
  if (found == shopBasePopupPanels.end()) return;
  // A question still open is hidden here without its callback being run.
  CloseCanvas();
  ActiveCanvas(true);
  openPanel_ = *found;
  openPanel_->SetProductData(question, [this, answer](bool yes) {
    answer(yes);
    CloseCanvas();
  });
  openPanel_->ActivePanel(true);
}

void ShopPopupCanvas::CloseCanvas() {
  // Does nothing to the panels when none is open, so `OpenShopPopup` can call this every time.
  if (openPanel_) std::exchange(openPanel_, nullptr)->ActivePanel(false);
  ActiveCanvas(false);
}
