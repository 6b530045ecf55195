/*
 * Turns the popup store settings table into stores and products, and resolves each product to the
 * menu or furniture it sells. A product row carries just a category and a key in `info`; `GetMenu`
 * and `GetOffer` look that key up on each call, and picture, follow and ownership are built on
 * those two. The loader reads the table and then sorts it, both in its constructor. The pointers
 * it hands out lead into its own vectors, so those must not change afterwards.
 */
#include "shop/popup_store/popup_store_catalogue.h"

#include <algorithm>

#include "core/player/user_interior_loader.h"
#include "core/player/user_menu_loader.h"
#include "core/tables/lookup.h"
#include "core/tables/table.h"
#include "core/text/text_loader.h"
#include "kitchen/menus/menu_catalogue.h"
#include "shop/interiors/interior_catalogue.h"

const MenuData* PopupStoreProductData::GetMenu() const {
  if (category != ProductCategory::menu) return nullptr;
  return MenuLoader::Instance().GetMenuData(info);
}

const InteriorProductData* PopupStoreProductData::GetOffer() const {
  if (category != ProductCategory::interior) return nullptr;
  return InteriorLoader::Instance().GetInteriorProductData(info);
}

Sprite PopupStoreProductData::GetProductThum() const {
  const MenuData* menu = GetMenu();
  return menu ? menu->thum : ThumOf(GetOffer());
}

std::string PopupStoreProductData::GetPurchasedText() const {
  switch (category) {
    case ProductCategory::menu: return Localized("word_cong_new_menu");
    case ProductCategory::interior: return Localized("word_cong_interior");
    default: return "";
  }
}

int PopupStoreProductData::GetFollow() const {
  if (const MenuData* menu = GetMenu()) return menu->follow;
  const InteriorProductData* offer = GetOffer();
  return offer ? offer->follow : 0;
}

bool PopupStoreProductData::CheckOwn() const {
  if (GetMenu()) return UserMenuLoader::Instance().CheckOwn(info);
  const InteriorProductData* offer = GetOffer();
  // A product that resolves to neither a menu nor furniture counts as not owned.
  return offer && UserInteriorLoader::Instance().CheckOwnInterior(*offer);
}

void PopupStoreSetting::LoadData() {
  const TableRow setting = TableRow::Open("Setting/PopupStoreSetting");
  popupStoreDatas = setting.Rows<PopupStoreData>(
      "popupStoreDatas", [](const TableRow& row, PopupStoreData& store) {
        // `GetPopupStoreData` finds a store by `type` alone, so two rows of one type would be
        // ambiguous.
        row.RequireUnique("type");
        // `unlockData` is not among the record's fields, so it is read by hand here, and a row may
        // leave it out.
        store.unlockData = row.GetOptional<UnlockConditionData>("unlockData");
      });
  popupStoreProductDatas = setting.Rows<PopupStoreProductData>("popupStoreProductDatas");
}

void PopupStoreSetting::InitSetting() {
  // The sort is stable, so equal orders keep their table order: A, B, C with orders 2, 1, 1 come
  // out as B, C, A.
  std::ranges::stable_sort(popupStoreProductDatas, {}, &PopupStoreProductData::order);
}

PopupStoreLoader::PopupStoreLoader() {
  popupStoreSetting.LoadData();
  popupStoreSetting.InitSetting();
}

const PopupStoreData* PopupStoreLoader::GetPopupStoreData(PopupStoreType type) const {
  return FindRow(popupStoreSetting.popupStoreDatas, &PopupStoreData::type, type);
}

std::vector<const PopupStoreProductData*> PopupStoreLoader::GetPopupStoreProductDatas(
    PopupStoreType type) const {
  return FindRows(popupStoreSetting.popupStoreProductDatas, &PopupStoreProductData::type, type);
}
