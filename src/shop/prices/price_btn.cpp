/*
 * Fills the button from a price and runs the owner's action on a tap, so `SetPriceData` must come
 * first.
 */
#include "shop/prices/price_btn.h"

#include "core/sound/sound_mgr.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

void PriceBtn::SetPriceData(PriceData price, Action onTap) {
  priceData = std::move(price);
  onTap_ = std::move(onTap);
  iconImg->SetSprite(priceData.GetIconThum());
  valueText->SetText(priceData.GetValue());
}

void PriceBtn::OnClicked() {
  PlayClick();
  onTap_();
}
