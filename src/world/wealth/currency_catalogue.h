#pragma once

#include <string>
#include <vector>

#include "engine/base/record.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/singleton.h"
#include "shop/prices/currency.h"

/// How one way of paying looks.
struct CurrencyInfo {
  Currency currency{};
  Sprite thum;
  RECORD_FIELDS(currency, thum);

  /// The amount for gold, a word for a route, and nothing for the rest.
  std::string GetValueText(const std::string& value) const;
};

/// What `CurrencyLoader` reads from "Setting/CurrencySetting".
struct CurrencySetting {
  std::vector<CurrencyInfo> currencyInfos;

  void LoadData();
};

/// The icons of the ways of paying, and the one format in which amounts are shown.
class CurrencyLoader : public Singleton<CurrencyLoader> {
 public:
  CurrencyLoader();

  /// Whole up to 99999, then with a letter for each factor of 100000: 123456 is "1.2a".
  static std::string ConvertPrice(int price);

  const CurrencyInfo* GetCurrencyInfo(Currency cur) const;
  /// For a route, the icon of the set, event or store that `value` names.
  Sprite GetIcon(Currency cur, const std::string& value = "") const;

 private:
  CurrencySetting currencySetting;
};
