#pragma once

#include <string>

#include "core/save/stored_form.h"
#include "engine/scene/singleton.h"
#include "shop/boosters/subscription_category.h"

/// How long one booster lasts.
struct UserSubscriptionState {
  SubscriptionCategory subCategory{};
  std::string expiration;  ///< Empty when never bought.
  int count = 0;           ///< How often time was added.

  SubscriptionCategory Id() const { return subCategory; }

  RECORD_FIELDS(subCategory, expiration, count);
  static constexpr StoredForm kStoredForm{.identity = {"subCategory"}, .numbers = {{{"count"}}}};
};

/// A booster as it stands at this moment.
struct CheckSubscriptionInfo {
  bool active = false;
  int remainTimeSec = 0;
};

/// When each booster ends. Nothing happens here at that moment: users of a booster ask.
class UserSubscriptionLoader : public Singleton<UserSubscriptionLoader> {
 public:
  /// Creates a new player's records.
  void Init();

  UserSubscriptionState& GetUserSubscriptionState(SubscriptionCategory category);
  CheckSubscriptionInfo CheckSubscript(SubscriptionCategory category);
  /// Extends a running booster, or starts one from now.
  void AddSubscription(SubscriptionCategory category, int seconds);
};
