#pragma once

#include <string>

#include "engine/base/named_enum.h"
#include "engine/graphics/sprite.h"

/// Where a menu, a customer or an expert comes from; `reward_event` is the login reward.
NAMED_ENUM(AcquisitionType, normal, reward_event, set_package, thema_event, popup_store);

/// The source of a menu that is not simply made from its recipe. A `normal` one has no icon, no
/// text and nowhere to go.
struct AcquisitionData {
  AcquisitionType type{};
  std::string value;  ///< The name of the set, the event or the store.

  Sprite GetIcon() const;
  std::string GetText() const;
  /// Sends the player to the source.
  void GoTo() const;
};
