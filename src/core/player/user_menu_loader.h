#pragma once

#include <string>
#include <vector>

#include "core/save/stored_form.h"
#include "core/settings/game_setting.h"
#include "core/weighted_draw.h"
#include "engine/scene/singleton.h"
#include "kitchen/menus/menu_type.h"
#include "world/facilities/facility_type.h"

/// What is saved of one menu.
struct UserMenuState {
  std::string key;
  int lv = 1;
  int point = 0;  ///< Orders served; a level-up does not spend them.
  bool own = false;

  const std::string& Id() const { return key; }
  bool CheckAbleToLvUp() const;

  RECORD_FIELDS(key, lv, point, own);
  static constexpr StoredForm kStoredForm{
      .numbers = {{{"lv", 1, GameSetting::menu_max_lv}, {"point"}}}};
};

using MenuChance = WeightedDraw<std::string>::Chance;

/// The player's menus and their levels, the tables from which a customer's order is drawn, and the
/// figures that follow from them.
class UserMenuLoader : public Singleton<UserMenuLoader> {
 public:
  UserMenuLoader();

  /// Grants again the recipes and customers of owned menus that never arrived.
  void StartGame();
  /// Rebuilds the draw tables, the owned list and every figure.
  void UpdateMenu();

  /// Finds or creates the record; null for a key that the catalogue lacks.
  UserMenuState* GetUserMenuState(const std::string& key);
  bool CheckOwn(const std::string& key);

  /// Owns the menu together with its recipe; false when it was already owned.
  bool AddMenu(const std::string& key);
  bool AddMenu(UserMenuState& state);
  void OrderedMenu(const std::string& key, int count, const Action& endCallback = {});
  void LvUpMenu(UserMenuState& state, const Action& endCallback = {});

  /// Null when the facility has no menu.
  UserMenuState* GetRandomUserMenu(FacilityType fType);
  /// Bakery menus first.
  const std::vector<UserMenuState*>& GetOwnUserMenuStates() const { return userOwnMenuList; }
  std::vector<UserMenuState*> GetOwnUserMenuStates(MenuType mType) const;

  void UpdateMaxPrice();
  void UpdateFollow();
  void UpdateOwnMenuCount();
  int GetMaxPriceMenu() const { return maxPrice; }
  int GetFollow() const { return follow; }
  int GetOwnMenuCount() const { return ownMenuCount; }

 private:
  void FillChances(FacilityType fType, WeightedDraw<std::string>& chances);

  std::vector<UserMenuState*> userOwnMenuList;
  WeightedDraw<std::string> bakeryMenuChances;
  WeightedDraw<std::string> terraceMenuChances;
  int maxPrice = 0;
  int follow = 0;
  int ownMenuCount = 0;
};
