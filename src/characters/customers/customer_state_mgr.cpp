/*
 * Works out the pace of a customer for one visit from the habits of its kind.
 */
#include "characters/customers/customer_state_mgr.h"

#include "characters/customers/customer_catalogue.h"
#include "core/player/user_customer_loader.h"
#include "core/text/number_loader.h"

void CustomerStateMgr::Spawn() {
  // Customers are pooled, so without this reset the last visit's changes would pile up.
  customerStateData = {};
  if (UserCustomerLoader::Instance().CheckRegular(customerData->key)) {
    AddEffect(customerData->regularActionType, customerData->regularActionValue);
  }
  AddEffect(customerData->normalActionType, customerData->normalActionValue);
}

void CustomerStateMgr::AddEffect(CustomerActionType type, const std::string& value) {
  if (type == CustomerActionType::eating_speed) {
    // A value of 20 gives 1 - 0.2 = 0.8 here, and 1.2 for walking below.
    customerStateData.eatingSpeed -= NumberLoader::FloatParse(value) * 0.01f;
  } else if (type == CustomerActionType::moving_speed) {
    customerStateData.movingSpeed += NumberLoader::FloatParse(value) * 0.01f;
  }
}
