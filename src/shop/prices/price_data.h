#pragma once

#include <string>

#include "core/callback_result.h"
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
  /// Whether it is gold or crystals, and more than the player has.
  bool IsShort() const;
  /// `CanPay` for a tap on a price. A route opens the place that it leads to.
  bool CheckAbleToPurchase(bool openLackPopup) const;
  /// Takes gold or crystals; other ways of paying take nothing. False when the player is short:
  /// nothing was taken, so grant nothing.
  bool Spend(const std::string& placement, const std::string& itemId) const;

  /// The value as a number; 0 when it is none.
  int GetAmount() const;
  /// The text on a price button.
  std::string GetValue() const;
  Sprite GetIconThum() const;

  Currency currency = Currency::gold;
  std::string value;
};

/// The answer to give a confirmation popup: on success it pays and then runs `grant`. The balance
/// is tested again, since it may have fallen while the popup was open.
ResultCallback PayOnSuccess(PriceData price, std::string placement, std::string itemId,
                            Action grant);
