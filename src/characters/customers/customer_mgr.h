#pragma once

#include <string>
#include <vector>

#include "characters/customers/customer_action_info.h"
#include "engine/scene/pool.h"
#include "engine/scene/scene_singleton.h"
#include "world/facilities/facility_type.h"

class Customer;
class CustomerSimpleCanvas;
struct CustomerData;

/// Makes, pools and lists the ordinary customers of both facilities.
class CustomerMgr : public SceneSingleton<CustomerMgr> {
 public:
  /// A customer of that kind, or of one drawn among those owned when `key` is empty, for the caller
  /// to spawn. Null when there is no such kind.
  Customer* Invite(const std::string& key);
  /// Takes back a customer who has walked out.
  void LeaveCustomer(Customer& customer);

  /// Those who have entered it, in order of invitation.
  std::vector<Customer*> GetCustomerListInFacility(FacilityType fType) const;
  CustomerActionInfo GetCustomerActionInfo(CustomerActionType type) const { return {type}; }
  /// Shows a kind and its habits in a small window.
  void OpenCustomerSimple(const CustomerData& data, Action closeCallback = {});

  CustomerSimpleCanvas* cusSimpleCanvas = nullptr;
  Pool<Customer> poolingCustomers;
  /// Everyone who is out in the world, in order of invitation.
  std::vector<Customer*> curCustomers;

 private:
  void Awake() override;
  Customer& GetCustomer();
};
