/*
 * Shows the packages of limited sales, grants their items and limits how often a sale can be
 * taken. The plain panel asks through a popup and EndCallback grants on a yes; the variants add a
 * lasting purchase flag, a closing time or a wait between purchases, all kept in saved values.
 * Each variant's Refresh runs the shared one first and then applies its own visibility rule, which
 * so has the last word. Granting walks the package list itself, not the item panels on display.
 */
#include "shop/limited_sales/limited_sale_panels.h"

#include "core/player/user_product_loader.h"
#include "core/popups/popup_mgr.h"
#include "core/save/save_loader.h"
#include "core/tables/lookup.h"
#include "core/tables/packed_value.h"
#include "core/text/text_loader.h"
#include "core/time/time_mgr.h"
#include "engine/base/saturate.h"
#include "engine/base/strings.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kitchen/ingredients/ingredient_catalogue.h"
#include "progression/unlocks/unlock_condition_catalogue.h"
#include "shop/boosters/subscription_catalogue.h"
#include "shop/products/offer_record.h"
#include "shop/screen/shop_mgr.h"
#include "world/wealth/currency_catalogue.h"
#include "world/wealth/wealth_mgr.h"

namespace {

constexpr int kSecondsPerDay = 86400;
// The number of icons that fly when crystals are granted; the amount is divided among them.
constexpr int kCrystalIcons = 15;

// The length in seconds serves as the lookup key. A length without a catalogue entry gives empty
// text.
std::string DurationText(int seconds) {
  const auto* duration = SubscriptionLoader::Instance().GetSubscriptionProductInfo(seconds);
  return duration ? Localized(NameOf(duration->subDurationType)) : "";
}

/// The line under a sale's title, which tells a time.
std::string TimeLine(const std::string& productKey, int seconds) {
  return Format(Localized(productKey + "_sub"), TimeMgr::Instance().SecToString(seconds));
}

}  // namespace

// Null is a valid item: it hides the panel, and the update and click methods then return early.
void ShopLimitedItemPanel::SetPackageInfo(const PackageInfo* item) {
  packageInfo = item;
  SetActive(item != nullptr);
  infoObj->SetActive(item && item->productCategory == ProductCategory::subscription);
}

void ShopLimitedItemPanel::Show(const Sprite& thum, std::string text) {
  thumImg->SetSprite(thum);
  valueText->SetText(std::move(text));
}

void ShopLimitedItemPanel::UpdatePanel() {
  if (!packageInfo) return;
  const std::string& value = packageInfo->value;
  // Only subscriptions and ingredients hold a key with a count; the other categories below use the
  // value whole. A failed parse therefore yields an empty pair instead of stopping.
  const KeyCount pair = KeyCount::Parse(value).value_or(KeyCount());
  switch (packageInfo->productCategory) {
    case ProductCategory::gold:
      return Show(CurrencyLoader::Instance().GetIcon(Currency::gold), "x" + value);
    case ProductCategory::follow: {
      const auto& conditions = UnlockConditionLoader::Instance();
      return Show(ThumOf(conditions.GetUnlockConditionInfo(UnlockConditionType::follow)), value);
    }
    case ProductCategory::crystal:
      return Show(ThumOf(ProductLoader::Instance().GetShopThumInfo(ShopThumType::crystal_bunch)),
                  "x" + value);
    case ProductCategory::subscription:
      // A key that names no subscription kind leaves the former picture and text in place.
      if (const auto kind = ParseEnum<SubscriptionCategory>(pair.key)) {
        Show(ThumOf(SubscriptionLoader::Instance().GetSubscriptionInfo(*kind)),
             DurationText(pair.count));
      }
      return;
    case ProductCategory::ingredient:
      return Show(ThumOf(IngredientLoader::Instance().GetIngredientData(pair.key)),
                  std::to_string(pair.count));
    default: return;
  }
}

void ShopLimitedItemPanel::OnClickedPanel() {
  if (!packageInfo || packageInfo->productCategory != ProductCategory::subscription) return;
  if (const auto time = KeyCount::Parse(packageInfo->value)) ShowToast(time->key + "_info");
}

std::vector<const PackageInfo*> ShopLimitedSalePanel::Items() const {
  return ProductLoader::Instance().GetPackageInfos(productData->value);
}

void ShopLimitedSalePanel::SetProductData() {
  const auto items = Items();
  // Panels beyond the last item are given null and hide: with five panels and three items, the
  // panels at 3 and 4 are cleared.
  for (size_t i = 0; i < shopLimitedItemPanels.size(); ++i) {
    shopLimitedItemPanels[i]->SetPackageInfo(i < items.size() ? items[i] : nullptr);
  }
}

void ShopLimitedSalePanel::Refresh() {
  ShopBasePanel::Refresh();
  // Days become seconds, so 2 days give 172800. From 24856 days on the product would exceed a
  // 32-bit int, hence the saturating multiplication.
  const int pause = SaturatingMul(shopSpecialEventInfo.limitedEventDay, kSecondsPerDay);
  ableToGetEvent = SavedTime(LAST_CEHCK_TIME_LIMITED_SALE_EVENT_IDX).WaitLeft(pause) == 0;
  for (ShopLimitedItemPanel* item : shopLimitedItemPanels) item->UpdatePanel();
}

// The question carries the event only when its pause is over; otherwise the null pointer hides the
// notice. The callback holds this panel, which must outlive the popup.
void ShopLimitedSalePanel::Purchase() {
  const ShopQuestion question{.product = *productData,
                              .eventInfo = ableToGetEvent ? &shopSpecialEventInfo : nullptr};
  ShopMgr::Instance()->shopPopupCanvas->OpenShopPopup(ShopPopupType::limited_sale, question,
                                                      [this](bool yes) { EndCallback(yes); });
}

void ShopLimitedSalePanel::EndCallback(bool confirmed) {
  if (confirmed) GrantItems();
  // A refusal also restarts the pause, since the notice has been shown either way. The update
  // comes last, after the grant and the new time are in place.
  if (ableToGetEvent) SavedTime(LAST_CEHCK_TIME_LIMITED_SALE_EVENT_IDX).SetNow();
  ShopMgr::Instance()->UpdateMgr();
}

void ShopLimitedSalePanel::GrantItem(const PackageInfo& item) {
  UserProductLoader::Instance().PurchaseProduct(*productData, item.productCategory, item.value);
}

void ShopLimitedSalePanel::GrantItems() {
  for (const PackageInfo* item : Items()) {
    GrantItem(*item);
    if (item->productCategory != ProductCategory::crystal) continue;
    // Integer division: 100 crystals give 6 for each of 15 icons, 90 in all, and an unreadable
    // value gives 0. This feeds the effect; GrantItem has already passed on the full value.
    const int each = ParseInt(item->value).value_or(0) / kCrystalIcons;
    WealthMgr::Instance()->ShowWealthUIEffect(WealthType::crystal, GetNode().Position(),
                                              kCrystalIcons, each);
  }
}

// The sale's key is part of the flag's name, so each sale remembers its own purchase.
bool ShopLimitedSaleOncePanel::AlreadyPurchased() const {
  return SaveLoader::Instance().GetBool(Format(ONCE_LIMITED_SALE_IDX, key));
}

void ShopLimitedSaleOncePanel::MarkPurchased() {
  SaveLoader::Instance().SetBool(Format(ONCE_LIMITED_SALE_IDX, key), true);
}

void ShopLimitedSaleOncePanel::Refresh() {
  ShopLimitedSalePanel::Refresh();
  if (AlreadyPurchased()) ActivePanel(false);
}

// The flag is set before anything is granted, so a refresh during the grant already finds the sale
// taken.
void ShopLimitedSaleOncePanel::GrantItems() {
  MarkPurchased();
  ShopLimitedSalePanel::GrantItems();
}

// A locked offer returns before the saved end is touched, so its days cannot start early. The
// first unlocked call stores the end; later calls find it and only measure what is left, so
// reopening the shop does not extend the offer.
int ShopDayLimitedPanel::CheckWindow() {
  if (!productData->unlockConditionData.CheckUnlockCondition()) return 0;
  const SavedTime end(Format(INACTIVE_TIME_LIMITED_SALE_IDX, key));
  if (!end.Read()) end.SetDaysAhead(standExceedDays);
  return end.SecondsAhead();
}

void ShopDayLimitedPanel::Refresh() {
  // Goes past the once-only Refresh to the shared one, because the purchase flag is tested below
  // together with the time left.
  ShopLimitedSalePanel::Refresh();
  const int left = CheckWindow();
  messageText->SetText(TimeLine(key, left));
  ActivePanel(left > 0 && !AlreadyPurchased());
}

// Replaces the inherited granting rather than extending it: the items are the same, but the flying
// crystals are left out.
void ShopDayLimitedPanel::GrantItems() {
  MarkPurchased();
  for (const PackageInfo* item : Items()) GrantItem(*item);
}

SavedTime ShopLimitedSaleRepeatPanel::ReturnTime() const {
  return SavedTime(Format(REACTIVE_TIME_SALE_IDX, key));
}

// With no pause added, the wait is over as soon as the saved return time has been reached.
bool ShopLimitedSaleRepeatPanel::CheckRepeatTime() const { return ReturnTime().WaitLeft(0) == 0; }

void ShopLimitedSaleRepeatPanel::Refresh() {
  ShopLimitedSalePanel::Refresh();
  // The unlock condition decides whether the sale is seen, the wait only whether it can be bought.
  // During the wait the panel stays up with its button off and the remaining time below.
  ActivePanel(productData->unlockConditionData.CheckUnlockCondition());
  const bool ableToPurchase = CheckRepeatTime();
  shopPurchaseBtn->ActiveBtn(ableToPurchase);
  subText->SetText(ableToPurchase ? "" : TimeLine(key, ReturnTime().SecondsAhead()));
}

void ShopLimitedSaleRepeatPanel::Purchase() {
  if (productData->currency != Currency::in_app) return;
  // The wait starts before the grant, so a refresh caused by the grant already shows the
  // countdown. A sale in another currency never gets this far.
  ReturnTime().SetDaysAhead(repeatDay);
  Grant();
}

void ShopLimitedSaleEventPanel::SetEventInfo(const ShopSpecialEventInfo* eventInfo) {
  const bool shown = eventInfo && eventInfo->shopEventType != ShopSpecialEventType::none;
  SetActive(shown);
  dontMissText->SetActive(shown);
}

void ShopLimitedSalePopupPanel::SetProductData(const ShopQuestion& question,
                                               Callback<bool> answer) {
  // The answer is moved away here and must not be used afterwards; the question is passed on
  // unmoved, so its event can still be read.
  ShopBasePopupPanel::SetProductData(question, std::move(answer));
  shopLimitedSaleEventPanel->SetEventInfo(question.eventInfo);
}
