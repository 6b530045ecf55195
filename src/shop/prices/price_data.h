#pragma once

#include <string>

#include "engine/graphics/sprite.h"
#include "shop/prices/currency.h"

/// The price of anything: a way of paying, and an amount, a number of ads or seconds, or the name
/// of the place that a route leads to.
struct PriceData {
  PriceData() = default;
  PriceData(Currency currency, std::string value);
  PriceData(Currency currency, int value);
  PriceData(Currency currency, float value);

  /// Whether it can be paid now, without opening anything. A route never can.
  bool CanPay() const;
  /// Takes gold or crystals if the player has enough; other ways of paying take nothing.
  void Spend(const std::string& placement, const std::string& itemId) const;

  /// The value as a number; 0 when it is none.
  int GetAmount() const;
  /// The text on a price button.
  std::string GetValue() const;
  Sprite GetIconThum() const;

  Currency currency = Currency::gold;
  std::string value;
};
