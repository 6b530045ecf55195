#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "progression/rewards/reward_data.h"

/// In whole pixels.
Vec2 ScreenCentre();

/// Grants the rewards in order, from the centre of the screen.
void GrantRewards(const std::vector<RewardData>& rewards, const std::string& placement,
                  const std::string& itemId, bool effect);

// The catch-ups at start pick what to grant again with these.
std::vector<RewardData> RewardsOfKinds(std::vector<RewardData> rewards,
                                       std::initializer_list<RewardType> kinds);
std::vector<RewardData> RewardsExceptKinds(std::vector<RewardData> rewards,
                                           std::initializer_list<RewardType> kinds);
/// Those that can be owned and are not. Currencies, popups and the like are never missing.
std::vector<RewardData> MissingRewards(std::vector<RewardData> rewards);
