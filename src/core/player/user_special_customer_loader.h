#pragma once

#include <set>
#include <string>

#include "core/player/user_visitor_state.h"
#include "core/weighted_draw.h"
#include "engine/scene/singleton.h"

using UserSpecialCustomerState = UserVisitorState;

/// The kinds of special visitor that the player has met, and a draw among them.
class UserSpecialCustomerLoader : public Singleton<UserSpecialCustomerLoader> {
 public:
  UserSpecialCustomerLoader();

  void Init() { UpdateCustomerState(); }
  /// Rebuilds the draw table.
  void UpdateCustomerState();

  /// Finds or creates the record; null for a key that the catalogue lacks.
  UserSpecialCustomerState* GetUserSpecialCustomerState(const std::string& key);
  bool CheckOwn(const std::string& key);
  void Visit(const std::string& key);
  /// False when the kind is unknown or already owned.
  bool AddCustomer(const std::string& key);

  /// Null when no owned kind has a chance to show up.
  UserSpecialCustomerState* GetRandomSpecialCustomer();

  bool CheckAddedNewCustomer(const std::string& key) const;
  void RemoveAllAddedNewCustomer() { addedNewSpecialKeyList.clear(); }

 private:
  std::set<std::string> addedNewSpecialKeyList;
  WeightedDraw<std::string> customerChances;
};
