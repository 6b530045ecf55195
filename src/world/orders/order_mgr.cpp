/*
 * Takes a bubble of the wanted kind from its pool, moves it to the canvas of the customer's
 * facility and fills it in. The caller gets a pointer to a bubble that the pool still owns.
 */
#include "world/orders/order_mgr.h"

#include "characters/customers/customer.h"
#include "world/facilities/facility.h"

OrderPanel* OrderMgr::OrderDine(Customer& customer, const MenuData& menu, Callback<bool> onTaken) {
  return Show(OrderType::dine_in, customer, menu, std::move(onTaken));
}

OrderPanel* OrderMgr::OrderTakeAway(Customer& customer, const MenuData& menu,
                                    Callback<bool> onTaken) {
  return Show(OrderType::take_away, customer, menu, std::move(onTaken));
}

OrderPanel* OrderMgr::Show(OrderType type, Customer& customer, const MenuData& menu,
                           Callback<bool> onTaken) {
  OrderPanel& panel = GetOrderStatePanel(type);
  // The parent changes before SetOrder places the bubble at the customer, so that the move between
  // canvases cannot disturb that position.
  panel.GetNode().SetParent(customer.CurFacility().worldCanvas->GetNode());
  panel.SetOrder(customer, menu, std::move(onTaken));
  return &panel;
}

void OrderMgr::UpdateMgr() {
  for (const auto& [_, pool] : poolingOrderStatePanels) {
    for (OrderPanel* panel : pool.All()) panel->UpdatePanel();
  }
}
