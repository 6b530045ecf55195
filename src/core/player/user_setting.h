#pragma once

#include <string>
#include <vector>

#include "engine/base/record.h"
#include "engine/scene/singleton.h"
#include "shop/interiors/interior_type.h"
#include "world/facilities/facility_type.h"

/// A kind of customer that a new player starts with.
struct UserDefaultCustomer {
  std::string key;

  RECORD_FIELDS(key);
};

/// A recipe that a new player starts with.
struct UserDefaultRecipe {
  std::string key;
  bool isChecked = false;

  RECORD_FIELDS(key, isChecked);
};

/// A menu that a new player starts with.
struct UserDefaultMenu {
  std::string key;

  RECORD_FIELDS(key);
};

/// A piece of furniture that a new player starts with, and its slot.
struct UserDefaultInterior {
  FacilityType facilityType{};
  InteriorPlaceType placeType{};
  std::string key;

  RECORD_FIELDS(facilityType, placeType, key);
};

/// What a new player owns.
struct UserSetting {
  std::vector<UserDefaultCustomer> userDefaultCustomers;
  std::vector<UserDefaultRecipe> userDefaultRecipes;
  std::vector<UserDefaultMenu> userDefaultMenus;
  std::vector<UserDefaultInterior> userDefaultInteriors;

  RECORD_FIELDS(userDefaultCustomers, userDefaultRecipes, userDefaultMenus, userDefaultInteriors);
};

/// What a new player starts with, from "Setting/UserSetting".
class UserLoader : public Singleton<UserLoader> {
 public:
  UserLoader();

  const auto& GetUserDefaultCustomers() const { return userSetting.userDefaultCustomers; }
  const auto& GetUserDefaultRecipe() const { return userSetting.userDefaultRecipes; }
  const auto& GetUserDefaultMenu() const { return userSetting.userDefaultMenus; }
  const auto& GetUserDefaultInterior() const { return userSetting.userDefaultInteriors; }

 private:
  UserSetting userSetting;
};
