/*
 * Turns a way of paying into what a price tag shows: a text and an icon. The settings table is
 * read once, when the loader is constructed, and the lookups then search those rows. Gold goes
 * through ConvertPrice, while a package, event or store gets a fixed word, and its icon comes from
 * that product's own loader.
 */
#include "world/wealth/currency_catalogue.h"

#include <cmath>

#include "core/tables/lookup.h"
#include "core/tables/table.h"
#include "core/text/decimal_text.h"
#include "core/text/text_loader.h"
#include "engine/base/strings.h"
#include "kitchen/events/thema_event_catalogue.h"
#include "shop/popup_store/popup_store_catalogue.h"
#include "shop/set_packages/set_package_catalogue.h"

namespace {

constexpr float unitCipher = 100000;
constexpr std::string_view priceUnits = "abcdefg";

}  // namespace

std::string CurrencyInfo::GetValueText(const std::string& value) const {
  switch (currency) {
    // Text that is not a number counts as 0.
    case Currency::gold: return CurrencyLoader::ConvertPrice(ParseInt(value).value_or(0));
    case Currency::set_package: return Localized("word_package");
    case Currency::thema_event: return Localized("event");
    case Currency::popup_store: return Localized("word_go_to");
    default: return "";
  }
}

void CurrencySetting::LoadData() {
  currencyInfos = TableRow::Open("Setting/CurrencySetting")
                      .Rows<CurrencyInfo>("currencyInfos", [](const TableRow& row, CurrencyInfo&) {
                        // GetCurrencyInfo looks rows up by currency, so two rows for one currency
                        // would be ambiguous.
                        row.RequireUnique("currency");
                      });
}

CurrencyLoader::CurrencyLoader() { currencySetting.LoadData(); }

std::string CurrencyLoader::ConvertPrice(int price) {
  float amount = static_cast<float>(price);
  std::size_t units = 0;
  // 123456 is divided once to 1.23456, and the cut below makes it 1.2. A 32-bit price is divided
  // once at most: 2147483647 becomes 21474.8.
  for (; amount >= unitCipher; ++units) amount /= unitCipher;
  // Returning here also keeps `units - 1` below from wrapping around. Negative prices leave here
  // too, written whole.
  if (units == 0) return std::to_string(price);
  // Cut, not rounded, so that nothing looks affordable before it is.
  const double shown = std::floor(amount * 10) * 0.1;
  return DecimalText(shown) + priceUnits[units - 1];
}

const CurrencyInfo* CurrencyLoader::GetCurrencyInfo(Currency cur) const {
  return FindRow(currencySetting.currencyInfos, &CurrencyInfo::currency, cur);
}

Sprite CurrencyLoader::GetIcon(Currency cur, const std::string& value) const {
  // Generic because the three loaders return different types. A name that does not parse ends as a
  // null source, and so as an empty sprite.
  const auto iconOf = [](const auto* source) { return source ? source->icon : Sprite(); };
  switch (cur) {
    case Currency::set_package: {
      const auto key = ParseEnum<SetPackageKey>(value);
      return iconOf(key ? SetPackageLoader::Instance().GetSetPackageData(*key) : nullptr);
    }
    case Currency::thema_event: {
      const auto type = ParseEnum<ThemaEventType>(value);
      return iconOf(type ? ThemaEventLoader::Instance().GetThemaEventData(*type) : nullptr);
    }
    case Currency::popup_store: {
      const auto type = ParseEnum<PopupStoreType>(value);
      return iconOf(type ? PopupStoreLoader::Instance().GetPopupStoreData(*type) : nullptr);
    }
    default: return ThumOf(GetCurrencyInfo(cur));
  }
}
