#pragma once

#include <string>

#include "core/save/record_set.h"
#include "core/save/stored_form.h"
#include "engine/scene/singleton.h"

enum class ProductCategory;
struct ProductData;

/// How often a product has been bought, and when last.
struct UserPurchaseState {
  std::string productKey;
  std::string purchaseTime;  ///< Of the last purchase.
  int count = 0;

  const std::string& Id() const { return productKey; }

  static constexpr const char* JNN_KEY = "k";
  static constexpr const char* JNN_PURCHASETIME = "t";
  static constexpr const char* JNN_COUNT = "c";
  static constexpr StoredForm kStoredForm{.identity = {JNN_KEY}, .numbers = {{{JNN_COUNT}}}};

  void VisitFields(auto&& visit) { VisitShortNames(*this, visit); }
  void VisitFields(auto&& visit) const { VisitShortNames(*this, visit); }

 private:
  static void VisitShortNames(auto& state, auto& visit) {
    visit(JNN_KEY, state.productKey);
    visit(JNN_PURCHASETIME, state.purchaseTime);
    visit(JNN_COUNT, state.count);
  }
};

/// Hands over what a shop product contains, once it is paid for, and remembers how often and when
/// each product was bought.
class UserProductLoader : public Singleton<UserProductLoader> {
 public:
  UserProductLoader();

  void LoadProductState();
  void SaveProductState();

  UserPurchaseState& GetOrAddUserPurchaseState(const std::string& key);
  void RecordPurchased(const std::string& key);

  /// Records the purchase and grants the whole product.
  void PurchaseProduct(const ProductData& productData, const Action& endCallback = {});
  /// Grants one item of a product's contents and records nothing.
  void PurchaseProduct(const ProductData& productData, ProductCategory category,
                       const std::string& value);

 private:
  void GrantPackage(const ProductData& productData, const std::string& packageKey);

  RecordSet<UserPurchaseState> userPurchaseStatesSet;
  int packageDepth = 0;
};
