/*
 * Loads the shop's tables once, when the loader is built, and answers lookups by product key,
 * package key or picture type from the lists it keeps. Values are checked as the rows are read, so
 * a bad one is reported against its row and column rather than met during a purchase. Package
 * lines are read first, because a product that sells a package is checked against them.
 */
#include "shop/products/product_catalogue.h"

#include "core/tables/lookup.h"
#include "core/tables/packed_value.h"
#include "core/tables/table.h"
#include "core/text/number_loader.h"
#include "kitchen/ingredients/ingredient_catalogue.h"
#include "shop/boosters/subscription_category.h"
#include "shop/set_packages/set_package_key.h"

namespace {

/// Faults a value that a purchase could not grant, since the price is taken first. Packages are
/// judged by their lines, and furniture and menus by the popup store that sells them.
void CheckGrantable(const TableRow& row, ProductCategory category, const std::string& value) {
  using enum ProductCategory;
  // Parsed ahead of the switch because three kinds of case need it. "sub_invite-180" gives the key
  // "sub_invite" and the count 180; text of another form gives nothing, which those cases test
  // before they use the key.
  const auto batch = KeyCount::Parse(value);
  switch (category) {
    case gold:
    case follow:
    case crystal:
    case ad_ticket:
      if (!NumberLoader::IsInt(value)) row.Fail("value", "expected a whole number");
      break;
    case subscription:
      if (!batch || !ParseEnum<SubscriptionCategory>(batch->key)) {
        row.Fail("value", "expected a booster and its seconds, such as \"sub_invite-180\"");
      }
      break;
    case ingredient:
      if (!batch || !IngredientLoader::Instance().GetIngredientData(batch->key)) {
        row.Fail("value", "expected an ingredient of the catalogue and a count");
      }
      break;
    case all_ingredient:
      if (!batch || !ParseEnum<IngredientCategory>(batch->key)) {
        row.Fail("value", "expected an ingredient category and a count");
      }
      break;
    case set_package:
      if (!ParseEnum<SetPackageKey>(value)) row.Fail("value", "expected the name of a set");
      break;
    default: break;
  }
}

}  // namespace

void ProductSetting::LoadData() {
  const TableRow setting = TableRow::Open("Setting/ProductSetting");
  const TableRow thums = setting.Child("thums");
  packageInfos =
      ReadTable<PackageInfo>("Json/PackageInfo", [](const TableRow& row, PackageInfo& line) {
        CheckGrantable(row, line.productCategory, line.value);
      });
  productDatas =
      ReadTable<ProductData>("Json/ProductData", [&](const TableRow& row, ProductData& product) {
        // A lookup by key returns a single row, so a repeated key would leave one of its rows out
        // of reach.
        row.RequireUnique("productKey");
        product.unlockConditionData = ReadConditionColumns(row);
        product.thum = thums.GetOptional<Sprite>(product.productKey);
        // A package's value is the key of its lines, so it is looked up among the packageInfos
        // read above; other categories have the value itself checked.
        if (product.productCategory != ProductCategory::package) {
          CheckGrantable(row, product.productCategory, product.value);
        } else if (!FindRow(packageInfos, &PackageInfo::packageKey, product.value)) {
          row.Fail("value", "names no package with a sound line in Json/PackageInfo");
        }
      });
  shopThumInfos = setting.Rows<ShopThumInfo>("shopThumInfos");
}

ProductLoader::ProductLoader() { productSetting.LoadData(); }

const ProductData* ProductLoader::GetProductData(const std::string& productKey) const {
  return FindRow(productSetting.productDatas, &ProductData::productKey, productKey);
}

std::vector<const PackageInfo*> ProductLoader::GetPackageInfos(
    const std::string& packageKey) const {
  return FindRows(productSetting.packageInfos, &PackageInfo::packageKey, packageKey);
}

const ShopThumInfo* ProductLoader::GetShopThumInfo(ShopThumType type) const {
  return FindRow(productSetting.shopThumInfos, &ShopThumInfo::type, type);
}
