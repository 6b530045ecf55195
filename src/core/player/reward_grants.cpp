/*
 * Pays out reward lists and narrows them down beforehand. The filters take their list by value,
 * erase from that copy and return it, so the caller's list stays whole, the order is kept and
 * calls can be chained. Whether something is missing is asked of the loader that keeps that kind
 * of reward.
 */
#include "core/player/reward_grants.h"

#include <algorithm>

#include "core/player/user_customer_loader.h"
#include "core/player/user_expert_loader.h"
#include "core/player/user_interior_loader.h"
#include "core/player/user_match_game_loader.h"
#include "core/player/user_menu_loader.h"
#include "core/player/user_recipe_loader.h"
#include "core/player/user_rude_customer_loader.h"
#include "core/player/user_special_customer_loader.h"
#include "core/save/save_loader.h"
#include "core/tables/packed_value.h"
#include "engine/graphics/screen.h"

namespace {

// An empty list of kinds matches nothing: RewardsOfKinds then returns no rewards, and
// RewardsExceptKinds returns them all.
bool IsAmong(const RewardData& reward, std::initializer_list<RewardType> kinds) {
  return std::ranges::find(kinds, reward.rewardType) != kinds.end();
}

// Not a pure read: asking about a customer can create a blank record for it.
bool IsMissing(const RewardData& reward) {
  const std::string& value = reward.rewardValue;
  switch (reward.rewardType) {
    case RewardType::recipe: return !UserRecipeLoader::Instance().CheckOwn(value);
    case RewardType::menu: return !UserMenuLoader::Instance().CheckOwn(value);
    case RewardType::customer: return !UserCustomerLoader::Instance().CheckOwn(value);
    case RewardType::rude: return !UserRudeCustomerLoader::Instance().CheckOwn(value);
    case RewardType::special: return !UserSpecialCustomerLoader::Instance().CheckOwn(value);
    case RewardType::expert: return !UserExpertLoader::Instance().CheckOwnExpert(value);
    // This kind has no loader. The reward's value is itself the key of the saved flag.
    case RewardType::active_function: return !SaveLoader::Instance().GetBool(value);
    case RewardType::match_game: {
      const auto type = ParseEnum<MatchGameType>(value);
      // A value that does not parse counts as not missing, so it is not picked for another grant.
      return type && !UserMatchGameLoader::Instance().GetUserMatchGameState(*type).own;
    }
    case RewardType::interior: {
      // The value packs facility, place and key together, because ownership is asked for each
      // placement.
      const auto piece = InteriorAtPlace::Parse(value);
      return piece && !UserInteriorLoader::Instance().CheckOwnInterior(
                          piece->facilityType, piece->placeType, piece->key);
    }
    default: return false;
  }
}

}  // namespace

Vec2 ScreenCentre() { return Vec2(Screen::Width() / 2, Screen::Height() / 2); }

// Each entry gets its own call, duplicates included. Narrow the list down first if some of it must
// not be granted again.
void GrantRewards(const std::vector<RewardData>& rewards, const std::string& placement,
                  const std::string& itemId, bool effect) {
  for (const RewardData& reward : rewards) {
    reward.ReceiveReward(ScreenCentre(), placement, itemId, effect);
  }
}

std::vector<RewardData> RewardsOfKinds(std::vector<RewardData> rewards,
                                       std::initializer_list<RewardType> kinds) {
  std::erase_if(rewards, [&](const RewardData& reward) { return !IsAmong(reward, kinds); });
  return rewards;
}

std::vector<RewardData> RewardsExceptKinds(std::vector<RewardData> rewards,
                                           std::initializer_list<RewardType> kinds) {
  std::erase_if(rewards, [&](const RewardData& reward) { return IsAmong(reward, kinds); });
  return rewards;
}

// From an owned recipe, a currency and a menu not yet owned, only the menu is left.
std::vector<RewardData> MissingRewards(std::vector<RewardData> rewards) {
  std::erase_if(rewards, [](const RewardData& reward) { return !IsMissing(reward); });
  return rewards;
}
