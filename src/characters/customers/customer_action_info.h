#pragma once

#include <string>

#include "characters/customers/customer_action_type.h"

struct EffectDetail;

/// Puts one of the customers' habits into words, for the info windows.
struct CustomerActionInfo {
  /// Writes the detail's contents, and leaves its title alone.
  void SetEffectDetail(EffectDetail& detail, const std::string& value) const;

  CustomerActionType actionType{};
};
