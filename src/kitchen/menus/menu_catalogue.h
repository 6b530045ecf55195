#pragma once

#include <string>
#include <vector>

#include "core/tables/lookup.h"
#include "engine/base/record.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/singleton.h"
#include "kitchen/menus/acquisition_data.h"
#include "kitchen/menus/menu_type.h"
#include "progression/rewards/reward_data.h"
#include "world/facilities/facility_type.h"

struct UserMenuState;

/// What a menu sells for and what its levels cost, in gold.
struct MenuUpgradeInfo {
  int initValue = 0;
  int upgradeValue = 0;
  int initUpgradePrice = 0;
  int increasedUpgradePrice = 0;
  RECORD_FIELDS(initValue, upgradeValue, initUpgradePrice, increasedUpgradePrice);
};

/// One thing that customers order. Its name is the text `key` + "_name".
struct MenuData {
  Sprite thum;
  std::string key;
  std::string recipeKey;
  FacilityType facilityType{};
  MenuType menuType{};
  AcquisitionData acquisitionData;
  int follow = 0;  ///< Counts towards the player's total while the menu is owned.
  MenuUpgradeInfo menuUpgardeInfo;
  int sortingOrder = 0;
  float orderChance = 0;                ///< A weight.
  std::vector<RewardData> rewardDatas;  ///< For making it the first time.
  RECORD_FIELDS(thum, key, recipeKey, follow, menuUpgardeInfo, sortingOrder, orderChance);

  /// The sale price before benefits, at the level of `state`; by default the player's.
  int GetValue(const UserMenuState* state = nullptr) const;
  int GetValue(int lv) const;
  /// The gold that leads from `lv` to the next level.
  int GetUpgradePrice(int lv) const;
};

/// A menu that is baked.
struct BreadMenuData : MenuData {};

/// A menu that the garden's machine brews.
struct CoffeeMenuData : MenuData {
  float makeSpd = 0;  ///< Seconds in the coffee machine, before benefits.
};

/// The orders, counted from the first, that a menu needs for a level.
struct MenuLvUpInfo {
  int lv = 0;
  int point = 0;
  RECORD_FIELDS(lv, point);
};

/// What `MenuLoader` reads from its tables.
struct MenuSetting {
  std::vector<BreadMenuData> breadMenuDatas;
  std::vector<CoffeeMenuData> coffeeMenuDatas;
  std::vector<MenuLvUpInfo> menuLvUpInfos;
  RowIndex<MenuData> menuDic;
  RowIndex<BreadMenuData> breadMenuDic;
  RowIndex<CoffeeMenuData> coffeeMenuDic;

  void LoadData();
  void InitStting();
};

/// The catalogue of breads and coffees.
class MenuLoader : public Singleton<MenuLoader> {
 public:
  MenuLoader();

  static MenuType GetMenuType(FacilityType fType);

  const MenuData* GetMenuData(const std::string& key) const;
  const MenuData* GetMenuData(MenuType mType, const std::string& key) const;
  const CoffeeMenuData* GetCoffeeMenuData(const std::string& key) const;
  /// The breads and then the coffees, in table order.
  std::vector<const MenuData*> GetMenuDatas() const;
  const MenuLvUpInfo* GetMenuLvUpInfo(int lv) const;

  /// What a customer orders; null when the player owns no menu of that facility.
  const MenuData* GetRandomMenu(FacilityType fType) const;

 private:
  MenuSetting menuSetting;
};
