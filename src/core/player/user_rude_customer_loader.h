#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/player/user_visitor_state.h"
#include "engine/scene/singleton.h"

using UserRudeCustomerState = UserVisitorState;

/// The kinds of rude visitor that the player has met, and the even draw of who comes next.
class UserRudeCustomerLoader : public Singleton<UserRudeCustomerLoader> {
 public:
  UserRudeCustomerLoader();

  void Init() { UpdateCustomerState(); }
  /// Rebuilds the list that the draw picks from.
  void UpdateCustomerState();

  /// Finds or creates the record; null for a key that the catalogue lacks.
  UserRudeCustomerState* GetUserRudeCustomerState(const std::string& key);
  bool CheckOwn(const std::string& key);
  void Visit(const std::string& key);
  /// False when the kind is unknown or already owned.
  bool AddCustomer(const std::string& key);

  /// Null when nobody is owned.
  UserRudeCustomerState* GetRandomRudeCustomer();

  bool CheckAddedNewCustomer(const std::string& key) const;
  void RemoveAllAddedNewCustomer() { addedNewRudeKeyList.clear(); }

 private:
  std::set<std::string> addedNewRudeKeyList;
  std::vector<std::string> ownRudeKeyList;
};
