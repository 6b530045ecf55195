#pragma once

#include "core/player/user_customer_loader.h"
#include "core/player/user_employee_loader.h"
#include "core/player/user_expert_loader.h"
#include "core/player/user_facility_loader.h"
#include "core/player/user_ingredient_loader.h"
#include "core/player/user_interior_loader.h"
#include "core/player/user_main_quest_loader.h"
#include "core/player/user_menu_loader.h"
#include "core/player/user_recipe_loader.h"
#include "core/player/user_rude_customer_loader.h"
#include "core/player/user_special_customer_loader.h"
#include "core/player/user_subscription_loader.h"
#include "core/save/record_set.h"

/// The part of the record that `UserData::SaveData` writes.
enum class SaveType {
  all,
  common,
  employee,
  interior,
  customer,
  ingredient,
  expert,
  recipe,
  rude,
  special,
  facility,
  main_quest,
  subscription,
  menu,
};

/// The player's saved progress: four counters and twelve sets of records, each under its own key.
/// Anyone may read it. Only `User` and the `User...Loader` managers change it, and each saves the
/// part that it changed at once.
class UserData {
 public:
  /// Loads every part, and builds a new player's for those that are missing or unreadable.
  void LoadData();
  void LoadComonData();

  void SaveData(SaveType type);
  void SaveCommonData();
  void SaveFacility();
  void SaveInterior();
  void SaveEmployee();
  void SaveExpert();
  void SaveRecipe();
  void SaveMenu();
  void SaveCustomer();
  void SaveRudeCustomer();
  void SaveSpecialCustomer();
  void SaveSubscription();
  void SaveIngredient();
  void SaveMainQuest();

  int gold = 0;
  int crystal = 0;
  int follow = 0;  ///< Earned points only: `User::GetFollow` has the total.
  int adTicket = 0;

  RecordSet<UserFacilityState> userFacilityStates;
  RecordSet<UserInteriorState, UserInteriorState::Hash> userInteriorStates;
  RecordSet<UserEmployeeState> userEmployeeStates;
  RecordSet<UserExpertState> userExpertStates;
  RecordSet<UserRecipeState> userRecipeStates;
  RecordSet<UserMenuState> userMenuStates;
  RecordSet<UserCustomerState> userCustomerStates;
  RecordSet<UserRudeCustomerState> userRudeCustomerStates;
  RecordSet<UserSpecialCustomerState> userSpecialCustomerStates;
  RecordSet<UserSubscriptionState> userSubscriptionStates;
  RecordSet<UserIngredientState> userIngredientStates;
  RecordSet<UserMainQuestState> userMainQuestStates;

 private:
  bool LoadInterior();
  void LoadMainQuest();
};
