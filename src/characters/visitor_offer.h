#pragma once

#include <optional>
#include <string>

#include "engine/base/callback.h"
#include "engine/graphics/sprite.h"
#include "services/ads/ads_helper.h"

enum class OfferOutcome { declined, adNotWatched, paid };

/// Gold that a visitor offers for watching an ad.
struct VisitorOffer {
  /// Asks the player, shows the ad, and pays.
  void Open(Callback<OfferOutcome> onSettled = {}) const;

  Sprite background{};
  Sprite character{};
  std::string titleKey{};
  std::string textKey{};
  /// For the placeholder of the text.
  std::string textValue{};
  int gold = 0;
  /// How the gold is written, if not like a price.
  std::optional<std::string> goldText{};
  /// The amount that the burst of coins is sized for, if not `gold`.
  std::optional<int> flyingGold{};
  AdsHelper::EPlacement placement{};
  /// For analytics.
  std::string itemId{};
};
