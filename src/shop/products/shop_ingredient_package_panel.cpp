/*
 * Sells an ingredient package a limited number of times a day and shows what is in it. The limit
 * rests on a saved count and a saved time: a purchase writes both, and setting up the shop on a
 * later day puts the count back to zero. Refresh turns the count into purchases left, which drive
 * the title and the button, while the contents are drawn once from the package's lines.
 */
#include "shop/products/shop_ingredient_package_panel.h"

#include "core/save/save_loader.h"
#include "core/tables/packed_value.h"
#include "core/text/text_loader.h"
#include "engine/base/saturate.h"
#include "engine/base/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kitchen/ingredients/ingredient_catalogue.h"
#include "shop/products/offer_record.h"
#include "shop/products/product_catalogue.h"
#include "shop/products/shop_price_panels.h"

void ShopIngredientDisplayPanel::SetData(const IngredientData& ingredient, int amount) {
  thumImg->SetSprite(ingredient.thum);
  amountText->SetText(fmt::format("x{}", amount));
  ActivePanel(true);
}

int ShopIngredientPackagePanel::PurchaseCount() const {
  return SaveLoader::Instance().GetInt(Format(SaveReference::PURCHASE_COUNT_IDX, key), 0,
                                       kSavedCount);
}

void ShopIngredientPackagePanel::SetPurchaseCount(int count) {
  SaveLoader::Instance().SetInt(Format(SaveReference::PURCHASE_COUNT_IDX, key), count);
}

int ShopIngredientPackagePanel::PurchasesLeft() const {
  return SaturatingSub(limitPurchaseCount, PurchaseCount());
}

void ShopIngredientPackagePanel::SetProductData() {
  const SavedTime last = LastPurchaseTime(key);
  // An empty time means that no purchase has been recorded, so there is no count to clear.
  if (!last.IsEmpty() && last.IsBeforeToday()) SetPurchaseCount(0);
  ShowContents();
}

void ShopIngredientPackagePanel::ShowContents() {
  for (ShopIngredientDisplayPanel* slot : shopIngredientDisplayPanels) slot->ActivePanel(false);
  auto slot = shopIngredientDisplayPanels.begin();
  for (const PackageInfo* row : ProductLoader::Instance().GetPackageInfos(productData->value)) {
    if (row->productCategory == ProductCategory::crystal) crystalText->SetText("x" + row->value);
    if (row->productCategory != ProductCategory::all_ingredient) continue;
    const auto batch = KeyCount::Parse(row->value);
    const auto category = batch ? ParseEnum<IngredientCategory>(batch->key) : std::nullopt;
    if (!category) continue;
    for (const auto* ingredient : IngredientLoader::Instance().GetIngredientDatas(*category)) {
      // The slots are shared by all categories in the package and filled in order; ingredients
      // beyond the last slot are left out of the display.
      if (slot != shopIngredientDisplayPanels.end()) (*slot++)->SetData(*ingredient, batch->count);
    }
  }
}

void ShopIngredientPackagePanel::Refresh() {
  const int left = PurchasesLeft();
  shopPurchaseBtn->ActiveBtn(left > 0);
  // With a limit of 3 and one purchase made, the title ends in (2/3).
  titleText->SetText(fmt::format("{} {}<size=40>({}/{})", Localized(key),
                                 left > 0 ? "" : kUsedUpTag, left, limitPurchaseCount));
  messageText->SetText(Format(Localized(key + "_sub"), limitPurchaseCount));
}

void ShopIngredientPackagePanel::Purchase() {
  // The count is read afresh, so a tap on a button that has not been refreshed yet buys nothing
  // beyond the limit.
  if (PurchasesLeft() <= 0) return;
  GrantIfInApp([this] {
    // Count and time go together: without the time, the next day's set-up could not tell that the
    // count is old.
    SetPurchaseCount(PurchaseCount() + 1);
    LastPurchaseTime(key).SetNow();
  });
}
