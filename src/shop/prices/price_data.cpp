#include "shop/prices/price_data.h"

#include "core/hud/currency_bar.h"
#include "core/player/user.h"
#include "core/tables/lookup.h"
#include "core/text/text_loader.h"
#include "engine/base/strings.h"
#include "world/wealth/currency_catalogue.h"

namespace {

/// An amount that is no number cannot be paid, rather than being free.
bool Covers(int balance, const std::string& value) {
  const auto amount = ParseInt(value);
  return amount && *amount >= 0 && balance >= *amount;
}

}  // namespace

PriceData::PriceData(Currency currency, std::string value)
    : currency(currency), value(std::move(value)) {}

PriceData::PriceData(Currency currency, int value) : PriceData(currency, std::to_string(value)) {}

PriceData::PriceData(Currency currency, float value)
    : PriceData(currency, fmt::format("{}", value)) {}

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

void PriceData::Spend(const std::string& placement, const std::string& itemId) const {
  StateMgr* bar = StateMgr::Instance();
  if (currency == Currency::gold) {
    if (CanPay()) User::Instance().AddGold(-GetAmount(), placement, itemId);
    if (bar) bar->stateCanvas->goldPanel->UpdatePanel();
  } else if (currency == Currency::crystal) {
    if (CanPay()) User::Instance().AddCrystal(-GetAmount(), placement, itemId);
    if (bar) bar->stateCanvas->crystalPanel->UpdatePanel();
  }
}

std::string PriceData::GetValue() const {
  switch (currency) {
    case Currency::gold: return CurrencyLoader::ConvertPrice(GetAmount());
    case Currency::ad: return TextLoader::Instance().GetText("word_watch_ad");
    case Currency::set_package: return TextLoader::Instance().GetText("word_package");
    default: return value;
  }
}

Sprite PriceData::GetIconThum() const {
  return ThumOf(CurrencyLoader::Instance().GetCurrencyInfo(currency));
}
