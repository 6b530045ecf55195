#pragma once

#include <map>

#include "engine/scene/pool.h"
#include "engine/scene/scene_singleton.h"
#include "world/orders/order_panel.h"

/// Lends out the order bubbles, each on the world canvas of its customer's facility.
class OrderMgr : public SceneSingleton<OrderMgr> {
 public:
  /// Calls back once, with true, when the order is taken; never if the customer is leaving by then.
  /// To withdraw the order, hide the bubble.
  OrderPanel* OrderDine(Customer& customer, const MenuData& menu, Callback<bool> onTaken);
  /// The caller hides the bubble when it has served the order.
  OrderPanel* OrderTakeAway(Customer& customer, const MenuData& menu, Callback<bool> onTaken = {});
  /// Tells every bubble that the benefits have changed.
  void UpdateMgr();

  std::map<OrderType, Pool<OrderPanel>> poolingOrderStatePanels;

 private:
  OrderPanel& GetOrderStatePanel(OrderType type) { return poolingOrderStatePanels.at(type).Take(); }
  OrderPanel* Show(OrderType type, Customer& customer, const MenuData& menu,
                   Callback<bool> onTaken);
};
