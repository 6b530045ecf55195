#pragma once

#include <string>
#include <vector>

#include "engine/base/record.h"
#include "engine/graphics/sprite.h"

class TableRow;

NAMED_ENUM(RewardType, gold, crystal, interior, recipe, follow, customer, rude, special, match_game,
           tutorial, expert, ingredient, all_ingredient, all_match_game_reset, gold_max_menu, menu,
           active_function, shop_pb_package, event_pb_package);

/// The features that an `active_function` reward opens. A name is the save key of its switch.
NAMED_ENUM(FunctionType, employ, shop, bakery_showcase);

/// Anything that the game hands out. The value is an amount, a key or the name of an enumeration
/// value, as the kind asks; for `interior` it is an `InteriorAtPlace`, for the two ingredient kinds
/// a `KeyCount`, and for `gold_max_menu` a multiple of the player's top menu price.
struct RewardData {
  RewardType rewardType{};
  std::string rewardValue;
  RECORD_FIELDS(rewardType, rewardValue);

  /// Grants it and saves. With `effect`, icons fly from the screen point `rewardPos` and what is
  /// new is announced; without, only the counters change. `placement` and `itemId` are for
  /// analytics.
  void ReceiveReward(Vec2 rewardPos, const std::string& placement, const std::string& itemId,
                     bool effect) const;

  /// Plain gold, crystals or follow.
  bool IsCurrency() const;
  /// The value as a number; 0 when it is none.
  int GetAmount() const;
  /// The short text under the reward's icon.
  std::string GetValueString() const;
  /// No picture for rewards that only open or start something.
  Sprite GetThumSprite() const;
};

/// Reads two parallel columns, such as "gold/crystal" beside "500/5".
std::vector<RewardData> ReadRewardColumns(const TableRow& row, const char* types = "rewardTypes",
                                          const char* values = "rewardValues");
