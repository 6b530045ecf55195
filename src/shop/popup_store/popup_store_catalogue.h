#pragma once

#include <string>
#include <vector>

#include "engine/base/record.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/singleton.h"
#include "progression/unlocks/unlock_condition.h"
#include "shop/popup_store/popup_store_type.h"
#include "shop/products/product_catalogue.h"

struct InteriorProductData;
struct MenuData;

/// One seasonal store. It shows its period, but tests neither that nor its condition.
struct PopupStoreData {
  PopupStoreType type{};
  std::string startDate;
  std::string endDate;
  bool annually = false;
  Sprite icon;
  UnlockConditionData unlockData;
  RECORD_FIELDS(type, startDate, endDate, annually, icon);
};

/// A piece of furniture or a menu on sale in a popup store.
struct PopupStoreProductData {
  PopupStoreType type{};
  ProductCategory category{};
  std::string info;  ///< A menu key or an `InteriorOfType`.
  Currency currency{};
  std::string price;
  int order = 0;
  RECORD_FIELDS(type, category, info, currency, price, order);

  // Each is null for a product of the other category.
  const MenuData* GetMenu() const;
  const InteriorProductData* GetOffer() const;

  Sprite GetProductThum() const;
  std::string GetPurchasedText() const;
  int GetFollow() const;
  bool CheckOwn() const;
};

/// What `PopupStoreLoader` reads from "Setting/PopupStoreSetting".
struct PopupStoreSetting {
  std::vector<PopupStoreData> popupStoreDatas;
  std::vector<PopupStoreProductData> popupStoreProductDatas;

  void LoadData();
  /// Puts the products in the order in which they are shown.
  void InitSetting();
};

/// The catalogue of popup stores and their products.
class PopupStoreLoader : public Singleton<PopupStoreLoader> {
 public:
  PopupStoreLoader();

  const std::vector<PopupStoreData>& GetPopupStoreDatas() const {
    return popupStoreSetting.popupStoreDatas;
  }
  const PopupStoreData* GetPopupStoreData(PopupStoreType type) const;
  std::vector<const PopupStoreProductData*> GetPopupStoreProductDatas(PopupStoreType type) const;

 private:
  PopupStoreSetting popupStoreSetting;
};
