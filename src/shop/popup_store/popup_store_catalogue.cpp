#include "shop/popup_store/popup_store_catalogue.h"

#include <algorithm>

#include "core/player/user_interior_loader.h"
#include "core/player/user_menu_loader.h"
#include "core/tables/lookup.h"
#include "core/tables/table.h"
#include "core/text/text_loader.h"
#include "kitchen/menus/menu_catalogue.h"
#include "shop/interiors/interior_catalogue.h"

namespace {

const MenuData* MenuOf(const PopupStoreProductData& product) {
  if (product.category != ProductCategory::menu) return nullptr;
  return MenuLoader::Instance().GetMenuData(product.info);
}

const InteriorProductData* OfferOf(const PopupStoreProductData& product) {
  if (product.category != ProductCategory::interior) return nullptr;
  return InteriorLoader::Instance().GetInteriorProductData(product.info);
}

}  // namespace

Sprite PopupStoreProductData::GetProductThum() const {
  const MenuData* menu = MenuOf(*this);
  return menu ? menu->thum : ThumOf(OfferOf(*this));
}

std::string PopupStoreProductData::GetPurchasedText() const {
  switch (category) {
    case ProductCategory::menu: return TextLoader::Instance().GetText("word_cong_new_menu");
    case ProductCategory::interior: return TextLoader::Instance().GetText("word_cong_interior");
    default: return "";
  }
}

int PopupStoreProductData::GetFollow() const {
  if (const MenuData* menu = MenuOf(*this)) return menu->follow;
  const InteriorProductData* offer = OfferOf(*this);
  return offer ? offer->follow : 0;
}

bool PopupStoreProductData::CheckOwn() const {
  if (MenuOf(*this)) return UserMenuLoader::Instance().CheckOwn(info);
  const InteriorProductData* offer = OfferOf(*this);
  return offer && UserInteriorLoader::Instance().CheckOwnInterior(*offer);
}

void PopupStoreSetting::LoadData() {
  const TableRow setting = TableRow::Open("Setting/PopupStoreSetting");
  popupStoreDatas = setting.Rows<PopupStoreData>(
      "popupStoreDatas", [](const TableRow& row, PopupStoreData& store) {
        row.RequireUnique("type");
        store.unlockData = row.GetOptional<UnlockConditionData>("unlockData");
      });
  popupStoreProductDatas = setting.Rows<PopupStoreProductData>("popupStoreProductDatas");
}

void PopupStoreSetting::InitSetting() {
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
