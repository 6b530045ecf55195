#pragma once

#include <string>
#include <vector>

#include "engine/base/record.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/singleton.h"
#include "progression/unlocks/unlock_condition.h"
#include "shop/prices/currency.h"

/// What a product grants. Only the popup store can sell `interior` and `menu`.
NAMED_ENUM(ProductCategory, package, gold, follow, crystal, subscription, ingredient,
           all_ingredient, interior, set_package, ad_ticket, menu);
NAMED_ENUM(ShopThumType, crystal_bunch);
NAMED_ENUM(ShopSpecialEventType, none, add_crystal, multi_crystal, add_gold, multi_gold);

/// One thing that the shop sells.
struct ProductData {
  std::string productKey;  ///< Also the text key of its title.
  ProductCategory productCategory{};
  Currency currency{};
  std::string price;
  /// An amount, a package key or a set's name; for boosters and ingredients, a `KeyCount`.
  std::string value;
  std::string expiration;  ///< A time; empty for never.
  UnlockConditionData unlockConditionData;
  Sprite thum;  ///< None where its panel chooses the picture.
  RECORD_FIELDS(productKey, productCategory, currency, price, value, expiration);
};

/// One of the things inside a package.
struct PackageInfo {
  std::string packageKey;
  ProductCategory productCategory{};
  std::string value;
  RECORD_FIELDS(packageKey, productCategory, value);
};

/// One of the pictures that products share.
struct ShopThumInfo {
  ShopThumType type{};
  Sprite thum;
  RECORD_FIELDS(type, thum);
};

/// The extra that a limited sale offers now and then.
struct ShopSpecialEventInfo {
  ShopSpecialEventType shopEventType{};
  std::string value;
  int limitedEventDay = 3;  ///< Days before it can be offered again.
};

/// What `ProductLoader` reads from its tables.
struct ProductSetting {
  std::vector<ProductData> productDatas;
  std::vector<PackageInfo> packageInfos;
  std::vector<ShopThumInfo> shopThumInfos;

  void LoadData();
};

/// The catalogue of shop products and of what packages contain. Lists are in table order.
class ProductLoader : public Singleton<ProductLoader> {
 public:
  ProductLoader();

  const ProductData* GetProductData(const std::string& productKey) const;
  const std::vector<ProductData>& GetProductDatas() const { return productSetting.productDatas; }
  std::vector<const PackageInfo*> GetPackageInfos(const std::string& packageKey) const;
  const ShopThumInfo* GetShopThumInfo(ShopThumType type) const;

 private:
  ProductSetting productSetting;
};
