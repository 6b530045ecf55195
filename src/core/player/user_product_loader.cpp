#include "core/player/user_product_loader.h"

#include "core/player/user.h"
#include "core/player/user_set_package_loader.h"
#include "core/save/save_loader.h"
#include "core/save/stored_records.h"
#include "core/sound/sound_mgr.h"
#include "core/tables/packed_value.h"
#include "core/text/number_loader.h"
#include "core/time/time_mgr.h"
#include "engine/base/log.h"
#include "engine/base/saturate.h"
#include "kitchen/ingredients/ingredient_catalogue.h"
#include "shop/products/product_catalogue.h"
#include "world/wealth/wealth_mgr.h"

namespace {

constexpr const char* kPlacement = "shop";
constexpr int kMaxPackageDepth = 8;  // Only a package that contains itself gets this deep.

void GrantCurrency(const ProductData& product, ProductCategory category, int amount) {
  User& user = User::Instance();
  if (category != ProductCategory::follow) PlaySound(SoundEffectName::get_wealth);
  if (category == ProductCategory::gold) user.AddGold(amount, kPlacement, product.productKey);
  if (category == ProductCategory::crystal) user.AddCrystal(amount, kPlacement, product.productKey);
  if (category == ProductCategory::ad_ticket)
    user.AddAdTicket(amount, kPlacement, product.productKey);
  if (category == ProductCategory::follow) user.AddFollow(amount);
  if (const auto type = ParseEnum<WealthType>(NameOf(category))) FlyWealthFromCenter(*type, amount);
}

/// False when the value does not have the form that its category asks for.
bool GrantItem(const ProductData& product, ProductCategory category, const std::string& value) {
  switch (category) {
    case ProductCategory::gold:
    case ProductCategory::follow:
    case ProductCategory::crystal:
    case ProductCategory::ad_ticket:
      GrantCurrency(product, category, NumberLoader::IntParse(value));
      return true;
    case ProductCategory::subscription: {
      const auto time = KeyCount::Parse(value);
      const auto booster = time ? ParseEnum<SubscriptionCategory>(time->key) : std::nullopt;
      if (!booster) return false;
      UserSubscriptionLoader::Instance().AddSubscription(*booster, time->count);
      return true;
    }
    case ProductCategory::ingredient: {
      const auto batch = KeyCount::Parse(value);
      if (!batch || !IngredientLoader::Instance().GetIngredientData(batch->key)) return false;
      UserIngredientLoader::Instance().AddUserIngredientState(batch->key, batch->count);
      return true;
    }
    case ProductCategory::all_ingredient:
      UserIngredientLoader::Instance().AddAllOfCategory(value);
      return true;
    case ProductCategory::set_package: {
      const auto set = ParseEnum<SetPackageKey>(value);
      if (!set) return false;
      UserSetPackageLoader::Instance().PurchaseSet(*set);
      return true;
    }
    default:  // Furniture and menus come from the popup store, which grants them itself.
      return true;
  }
}

}  // namespace

UserProductLoader::UserProductLoader() { LoadProductState(); }

void UserProductLoader::LoadProductState() {
  LoadRecords(SaveReference::USER_PURCHASE_STATE, userPurchaseStatesSet);
}

void UserProductLoader::SaveProductState() {
  SaveRecords(SaveReference::USER_PURCHASE_STATE, userPurchaseStatesSet);
}

UserPurchaseState& UserProductLoader::GetOrAddUserPurchaseState(const std::string& key) {
  if (UserPurchaseState* state = userPurchaseStatesSet.Find(key)) return *state;
  UserPurchaseState& state =
      userPurchaseStatesSet.Add({key, TimeMgr::Instance().GetCurTimeToString()});
  SaveProductState();
  return state;
}

void UserProductLoader::RecordPurchased(const std::string& key) {
  UserPurchaseState& state = GetOrAddUserPurchaseState(key);
  state.count = SaturatingAdd(state.count, 1);
  state.purchaseTime = TimeMgr::Instance().GetCurTimeToString();
  SaveProductState();
}

void UserProductLoader::PurchaseProduct(const ProductData& productData, const Action& endCallback) {
  RecordPurchased(productData.productKey);
  PurchaseProduct(productData, productData.productCategory, productData.value);
  endCallback();
}

void UserProductLoader::PurchaseProduct(const ProductData& productData, ProductCategory category,
                                        const std::string& value) {
  if (category == ProductCategory::package) {
    GrantPackage(productData, value);
  } else if (!GrantItem(productData, category, value)) {
    Log::Error("Product {} cannot grant {}", productData.productKey, value);
  }
}

void UserProductLoader::GrantPackage(const ProductData& productData,
                                     const std::string& packageKey) {
  if (packageDepth >= kMaxPackageDepth) {
    Log::Error("Package {} contains itself", packageKey);
    return;
  }
  ++packageDepth;
  for (const PackageInfo* row : ProductLoader::Instance().GetPackageInfos(packageKey)) {
    PurchaseProduct(productData, row->productCategory, row->value);
  }
  --packageDepth;
}
