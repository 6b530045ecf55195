#include "shop/products/product_catalogue.h"

#include "core/tables/lookup.h"
#include "core/tables/table.h"

void ProductSetting::LoadData() {
  const TableRow setting = TableRow::Open("Setting/ProductSetting");
  const TableRow thums = setting.Child("thums");
  productDatas =
      ReadTable<ProductData>("Json/ProductData", [&](const TableRow& row, ProductData& product) {
        row.RequireUnique("productKey");
        product.unlockConditionData = ReadConditionColumns(row);
        product.thum = thums.GetOptional<Sprite>(product.productKey);
      });
  packageInfos = ReadTable<PackageInfo>("Json/PackageInfo");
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
