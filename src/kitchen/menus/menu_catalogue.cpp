/*
 * Reads the breads and coffees from one settings table and answers lookups by key, type and level.
 * `LoadData` must run before `InitStting`, which indexes the rows it has read. Callers receive
 * pointers into the row vectors, so those must not grow or be replaced afterwards.
 */
#include "kitchen/menus/menu_catalogue.h"

#include "core/player/user_menu_loader.h"
#include "core/tables/table.h"
#include "engine/base/saturate.h"

namespace {

void ReadMenu(const TableRow& row, MenuData& menu, FacilityType facility) {
  row.RequireUnique("key");
  // The facility and the type come from the list that holds the row, not from the row itself.
  menu.facilityType = facility;
  menu.menuType = MenuLoader::GetMenuType(facility);
  menu.rewardDatas = row.GetOptional<std::vector<RewardData>>("rewardDatas");
  // Without this entry the menu keeps the default source, `normal`.
  if (row.Has("acquisitionData")) {
    const TableRow source = row.Child("acquisitionData");
    menu.acquisitionData = {source.Get<AcquisitionType>("type"),
                            source.GetOptional<std::string>("value")};
  }
}

void ReadBread(const TableRow& row, BreadMenuData& menu) {
  ReadMenu(row, menu, FacilityType::bakery);
}

void ReadCoffee(const TableRow& row, CoffeeMenuData& menu) {
  ReadMenu(row, menu, FacilityType::garden);
  menu.makeSpd = row.Get<float>("makeSpd");
}

}  // namespace

int MenuData::GetValue(const UserMenuState* state) const {
  // Without a state of the player's either, the price is that of level 1.
  if (!state) state = UserMenuLoader::Instance().GetUserMenuState(key);
  return GetValue(state ? state->lv : 1);
}

int MenuData::GetValue(int lv) const {
  // Level 1 sells at `initValue`, and lower numbers count as 1. With 10 to begin with and 3 a
  // level, level 4 gives 10 + 3 * 3 = 19. The 64-bit count keeps the product from overflowing
  // before `Saturate` brings it into range.
  const int64_t levelsGained = std::max(lv, 1) - 1;
  return Saturate(menuUpgardeInfo.initValue + levelsGained * menuUpgardeInfo.upgradeValue);
}

int MenuData::GetUpgradePrice(int lv) const {
  // Unlike the sale price, this counts from level 0: with 100 and an increase of 50, level 1 costs
  // 150 and level 2 costs 200.
  const int64_t level = std::max(lv, 0);
  return Saturate(menuUpgardeInfo.initUpgradePrice + level * menuUpgardeInfo.increasedUpgradePrice);
}

void MenuSetting::LoadData() {
  const TableRow setting = TableRow::Open("Setting/MenuSetting");
  breadMenuDatas = setting.Rows<BreadMenuData>("breadMenuDatas", ReadBread);
  coffeeMenuDatas = setting.Rows<CoffeeMenuData>("coffeeMenuDatas", ReadCoffee);
  menuLvUpInfos = setting.Rows<MenuLvUpInfo>("menuLvUpInfos");
}

void MenuSetting::InitStting() {
  breadMenuDic.Add(breadMenuDatas);
  coffeeMenuDic.Add(coffeeMenuDatas);
  // Breads and coffees share this index, so a key can be found without knowing its type.
  menuDic.Add(breadMenuDatas);
  menuDic.Add(coffeeMenuDatas);
}

MenuLoader::MenuLoader() {
  menuSetting.LoadData();
  menuSetting.InitStting();
}

MenuType MenuLoader::GetMenuType(FacilityType fType) {
  // Every facility but the garden counts as a maker of bread.
  return fType == FacilityType::garden ? MenuType::coffee : MenuType::bread;
}

const MenuData* MenuLoader::GetMenuData(const std::string& key) const {
  return menuSetting.menuDic.Find(key);
}

const MenuData* MenuLoader::GetMenuData(MenuType mType, const std::string& key) const {
  if (mType == MenuType::bread) return menuSetting.breadMenuDic.Find(key);
  return mType == MenuType::coffee ? GetCoffeeMenuData(key) : nullptr;
}

const CoffeeMenuData* MenuLoader::GetCoffeeMenuData(const std::string& key) const {
  return menuSetting.coffeeMenuDic.Find(key);
}

std::vector<const MenuData*> MenuLoader::GetMenuDatas() const {
  std::vector<const MenuData*> menus;
  for (const MenuData& bread : menuSetting.breadMenuDatas) menus.push_back(&bread);
  for (const MenuData& coffee : menuSetting.coffeeMenuDatas) menus.push_back(&coffee);
  return menus;
}

const MenuLvUpInfo* MenuLoader::GetMenuLvUpInfo(int lv) const {
  return FindRow(menuSetting.menuLvUpInfos, &MenuLvUpInfo::lv, lv);
}

const MenuData* MenuLoader::GetRandomMenu(FacilityType fType) const {
  const UserMenuState* drawn = UserMenuLoader::Instance().GetRandomUserMenu(fType);
  // Searches just the facility's own type, and also gives null when the drawn key is not in the
  // catalogue.
  return drawn ? GetMenuData(GetMenuType(fType), drawn->key) : nullptr;
}
