/*
 * Hands out customers for visits and takes them back. An invitation first settles the kind, then
 * takes a customer from the pool, gives it its data and lists it as out in the world until it
 * leaves.
 */
#include "characters/customers/customer_mgr.h"

#include "characters/book/customer_info.h"
#include "characters/customers/customer.h"
#include "characters/customers/customer_catalogue.h"
#include "core/player/user_customer_loader.h"

void CustomerMgr::Awake() { cusSimpleCanvas->InitCanvas(); }

void CustomerMgr::OpenCustomerSimple(const CustomerData& data, Action closeCallback) {
  cusSimpleCanvas->OpenCustomerSimple(data, std::move(closeCallback));
}

Customer* CustomerMgr::Invite(const std::string& key) {
  UserCustomerLoader& kinds = UserCustomerLoader::Instance();
  UserCustomerState* state =
      key.empty() ? kinds.GetRandomCustomer() : kinds.GetUserCustomerState(key);
  const CustomerData* data =
      state ? CustomerLoader::Instance().GetCustomerData(state->key) : nullptr;
  // Checked before the pool is touched, so a failed invitation uses up no customer.
  if (!data) return nullptr;

  Customer& customer = GetCustomer();
  customer.SetCustomerData(*data, *state);
  curCustomers.push_back(&customer);
  return &customer;
}

Customer& CustomerMgr::GetCustomer() {
  // Counted before Take: if the pool has grown afterwards, this customer is new and needs its one
  // Init. The first is named "Customer 0".
  const size_t made = poolingCustomers.All().size();
  Customer& customer = poolingCustomers.Take();
  if (poolingCustomers.All().size() > made) {
    customer.Init();
    customer.GetNode().SetName("Customer " + std::to_string(made));
  }
  return customer;
}

void CustomerMgr::LeaveCustomer(Customer& customer) {
  customer.ActiveCustomer(false);
  std::erase(curCustomers, &customer);
}

std::vector<Customer*> CustomerMgr::GetCustomerListInFacility(FacilityType fType) const {
  std::vector<Customer*> inside;
  for (Customer* customer : curCustomers) {
    // Leaves out those who are invited but still on their way.
    if (customer->IsShown() && customer->entered && customer->curFacilitType == fType) {
      inside.push_back(customer);
    }
  }
  return inside;
}
