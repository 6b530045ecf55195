#pragma once

#include "core/save/record_set.h"
#include "engine/scene/singleton.h"
#include "shop/set_packages/set_package_key.h"

struct SetElementData;

/// How much of one furniture set the player owns.
struct UserSetPackageState {
  SetPackageKey key{};
  int ownCount = 0;
  bool ownAllElement = false;

  SetPackageKey Id() const { return key; }
};

/// How far the player has collected each furniture set. Nothing is saved: it is all counted from
/// the owned furniture. The first use in a run hands over what complete sets still owe.
class UserSetPackageLoader : public Singleton<UserSetPackageLoader> {
 public:
  void OnCreated();

  void UpdateUserSetPackageState();
  UserSetPackageState& GetUserSetPackageState(SetPackageKey key);
  // Both answer as of the last recount.
  bool CheckOwnAllElement(SetPackageKey key);
  int GetOwnElementCount(SetPackageKey key);

  bool CheckOwn(const SetElementData& element);

  /// With `update` the sets are recounted, and a set that is now complete is announced and pays.
  void PurchaseElement(const SetElementData& element, bool update, const Action& eCallback = {});
  /// Buys every element, unless the set is complete.
  void PurchaseSet(SetPackageKey key);

 private:
  RecordSet<UserSetPackageState> userSetPackageStates;
};
