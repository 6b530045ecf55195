#pragma once

#include <gmock/gmock.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "progression/rewards/reward_data.h"
#include "progression/unlocks/unlock_condition.h"
#include "support/game_test.h"

struct DailyRewardData;
struct InteriorPlaceData;
struct InteriorProductData;
struct PopupStoreProductData;
struct RecipeData;
struct ThemaEventSlotData;

/// The game fails softly, so a mistake in data/ shows only as a blank label or a stuck player.
/// These tests read all that ships and hold it to the rules that the code relies on. Loading logs
/// an error for a malformed row, which fails them too.
class ShippedData : public GameTest {
 protected:
  enum class Giver { main_quest, level, facility, set, menu, expert, login, daily_quest };

  struct Reward : RewardData {
    Giver giver;
    std::string where;
  };
  struct Condition : UnlockConditionData {
    std::string where;
  };

  // Gathered over every table that has some.
  static std::vector<Reward> AllRewards();
  static std::vector<Condition> AllConditions();
  static std::vector<InteriorPlaceData> AllPlaces();
  static std::vector<InteriorProductData> AllOffers();
  static std::vector<RecipeData> AllRecipes();
  static std::vector<ThemaEventSlotData> AllEventSlots();
  static std::vector<PopupStoreProductData> AllStoreProducts();
  static std::vector<DailyRewardData> AllLoginDays();

  /// The values of all the rewards of one kind.
  static std::set<std::string> Rewarded(RewardType type);
};
