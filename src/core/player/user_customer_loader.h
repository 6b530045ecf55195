#pragma once

#include <set>
#include <string>

#include "core/save/stored_form.h"
#include "core/weighted_draw.h"
#include "engine/scene/singleton.h"

/// How fond one kind of customer has grown of the café.
struct UserCustomerState {
  std::string key;
  int favorite = 0;
  int lv = 0;
  bool own = false;
  bool regular = false;

  const std::string& Id() const { return key; }
  bool CheckAbleToRegular() const;

  RECORD_FIELDS(key, favorite, lv, own, regular);
  static constexpr StoredForm kStoredForm{.numbers = {{{"favorite"}, {"lv"}}}};
};

using CustomerChance = WeightedDraw<std::string>::Chance;

/// The kinds of customer who come to the player's café, how fond of it they are, and the draw of
/// who comes next.
class UserCustomerLoader : public Singleton<UserCustomerLoader> {
 public:
  UserCustomerLoader();

  void Init() { UpdateCustomerState(); }
  /// Rebuilds the draw table.
  void UpdateCustomerState();

  /// Finds or creates the record; null for a key that the catalogue lacks.
  UserCustomerState* GetUserCustomerState(const std::string& key);
  bool CheckOwn(const std::string& key);
  bool CheckRegular(const std::string& key);

  /// False when the kind is unknown or already owned.
  bool AddCustomer(const std::string& key, bool checkRedDot, bool invite);
  void FavoriteUp(const std::string& key, int value);
  void FavoriteUp(UserCustomerState& state, int value);
  void RegisterRegular(const std::string& key);
  void LvUp(const std::string& key);

  /// Null when nobody is owned.
  UserCustomerState* GetRandomCustomer();

  bool CheckAddedNewCustomer(const std::string& key) const;
  void RemoveAllAddedNewCustomer() { addedNewCustomKeyList.clear(); }

 private:
  std::set<std::string> addedNewCustomKeyList;
  WeightedDraw<std::string> customerChances;
};
