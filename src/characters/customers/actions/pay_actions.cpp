/*
 * Turns a price into money on the floor where the customer stands, with each variant changing what
 * is dropped.
 */
#include "characters/customers/actions/pay_actions.h"

#include "characters/customers/customer.h"
#include "engine/base/random.h"
#include "engine/base/saturate.h"
#include "world/wealth/wealth_mgr.h"

void CustomerPayAction::Drop(WealthType type, int value) {
  WealthMgr::Instance()->SpawnWeatlh(customer->curFacilitType, type, customer->Position(), value);
}

void CustomerManyTipAction::Pay(int amount) {
  for (int i = 0; i < count; ++i) CustomerPayAction::Pay(amount);
}

void CustomerMultiTipAction::SetActionData(const CustomerActionData& data) {
  // A value of 50 gives 1.5, which turns a price of 30 into 45; an empty value gives 1.
  factor = 1 + data.Percent() * 0.01f;
}

void CustomerMultiTipAction::Pay(int amount) {
  CustomerPayAction::Pay(RoundToInt(factor * static_cast<float>(amount)));
}

void CustomerPayExtraAction::Pay(int amount) {
  if (chance > Random::Range(0.f, 100.f)) Drop(extra, 1);
  CustomerPayAction::Pay(amount);
}
