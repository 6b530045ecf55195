/*
 * Tests, words and takes payments. `CanPay` is the basic test: gold and crystals are held against
 * the balance, routes fail, and the other ways pass. `IsShort` picks out the failures that are a
 * matter of balance, and `CheckAbleToPurchase` answers a failure with a popup or by opening the
 * route's place. `PayOnSuccess` joins these into one callback that tests, spends and grants, in
 * that order.
 */
#include "shop/prices/price_data.h"

#include "core/hud/currency_bar.h"
#include "core/player/user.h"
#include "core/popups/popup_mgr.h"
#include "core/tables/lookup.h"
#include "core/text/text_loader.h"
#include "engine/base/saturate.h"
#include "engine/base/strings.h"
#include "kitchen/events/thema_event_catalogue.h"
#include "kitchen/events/thema_event_mgr.h"
#include "shop/popup_store/popup_store.h"
#include "shop/screen/shop_mgr.h"
#include "world/wealth/currency_catalogue.h"

namespace {

/// An amount that is no number cannot be paid, rather than being free.
bool Covers(int balance, const std::string& value) {
  const auto amount = ParseInt(value);
  // With a balance of 500, "500" is covered, but "501", "-5" and "abc" are not. `Spend` adds the
  // negated amount, so a negative price let through here would give the player money.
  return amount && *amount >= 0 && balance >= *amount;
}

void FollowRoute(Currency route, const std::string& name) {
  // For a route, `name` is the price's value, read as an enum name of the route's own kind.
  if (route == Currency::set_package) {
    const auto set = ParseEnum<SetPackageKey>(name);
    if (ShopMgr* shop = ShopMgr::Instance(); shop && set) shop->OpenSetPackage(*set);
  } else if (route == Currency::popup_store) {
    const auto store = ParseEnum<PopupStoreType>(name);
    if (PopupStoreMgr* stores = PopupStoreMgr::Instance(); stores && store) {
      stores->OpenPopupStore(*store);
    }
  } else if (route == Currency::thema_event) {
    const auto event = ParseEnum<ThemaEventType>(name);
    // An unknown event name gets the same message as an event out of season.
    if (!event || !ThemaEventLoader::Instance().CheckEventSeason(*event)) {
      return ShowToast("message_wrong_period_event");
    }
    if (ThemaEventMgr* events = ThemaEventMgr::Instance()) events->OpenThemaEvent(*event);
  }
}

}  // namespace

PriceData::PriceData(Currency currency, std::string value)
    : currency(currency), value(std::move(value)) {}

PriceData::PriceData(Currency currency, int value) : PriceData(currency, std::to_string(value)) {}

// `std::to_string` would write 1.5 as "1.500000"; this gives "1.5".
PriceData::PriceData(Currency currency, float value)
    : PriceData(currency, fmt::format("{}", value)) {}

// Text that is no number gives 0 here although `Covers` refuses it, so this amount alone does not
// tell whether a price can be paid.
int PriceData::GetAmount() const { return ParseInt(value).value_or(0); }

bool PriceData::CanPay() const {
  switch (currency) {
    case Currency::gold: return Covers(User::Instance().userData.gold, value);
    case Currency::crystal: return Covers(User::Instance().userData.crystal, value);
    case Currency::daily_reward:
    case Currency::set_package:
    case Currency::thema_event:
    case Currency::popup_store: return false;
    default: return true;
  }
}

bool PriceData::IsShort() const {
  // The currency is tested as well because routes fail `CanPay` too, whatever the balance.
  return (currency == Currency::gold || currency == Currency::crystal) && !CanPay();
}

bool PriceData::CheckAbleToPurchase(bool openLackPopup) const {
  if (CanPay()) return true;
  // What cannot be paid and yet is not short can only be a route.
  if (!IsShort()) {
    FollowRoute(currency, value);
  } else if (PopupMgr* popups = PopupMgr::Instance(); popups && openLackPopup) {
    const UserData& data = User::Instance().userData;
    const int balance = currency == Currency::gold ? data.gold : data.crystal;
    // The popup is told the missing part: a price of 800 against a balance of 300 gives 500.
    popups->OpenPopup(PopupType::lack_currency, currency, SaturatingSub(GetAmount(), balance));
  }
  return false;
}

bool PriceData::Spend(const std::string& placement, const std::string& itemId) const {
  // Ways of paying other than gold and crystals are never short, so they return true with nothing
  // taken.
  const bool covered = !IsShort();
  const StateMgr* bar = StateMgr::Instance();
  if (currency == Currency::gold) {
    if (covered) User::Instance().AddGold(-GetAmount(), placement, itemId);
    // The bar may not exist, and it is updated even when nothing was taken.
    if (bar) bar->stateCanvas->goldPanel->UpdatePanel();
  } else if (currency == Currency::crystal) {
    if (covered) User::Instance().AddCrystal(-GetAmount(), placement, itemId);
    if (bar) bar->stateCanvas->crystalPanel->UpdatePanel();
  }
  return covered;
}

std::string PriceData::GetValue() const {
  switch (currency) {
    case Currency::gold: return CurrencyLoader::ConvertPrice(GetAmount());
    case Currency::ad: return Localized("word_watch_ad");
    case Currency::set_package: return Localized("word_package");
    default: return value;
  }
}

Sprite PriceData::GetIconThum() const {
  return ThumOf(CurrencyLoader::Instance().GetCurrencyInfo(currency));
}

ResultCallback PayOnSuccess(PriceData price, std::string placement, std::string itemId,
                            Action grant) {
  // The answer comes after this function has returned, so everything is captured by value.
  return [=](CallbackResult answer) {
    // If the balance has fallen meanwhile, this opens the lack popup, and nothing is paid or
    // granted.
    if (answer != CallbackResult::success || !price.CheckAbleToPurchase(true)) return;
    price.Spend(placement, itemId);
    grant();
  };
}
