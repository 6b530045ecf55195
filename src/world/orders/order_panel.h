#pragma once

#include <vector>

#include "characters/char_direction.h"
#include "engine/scene/component.h"
#include "world/orders/order_type.h"

class Animator;
class Customer;
class Image;
class OrderPanel;
class Sprite;
struct MenuData;

/// The bubble itself with the menu's picture, as drawn for one facing of the customer.
class OrderInfoPanel : public Component {
 public:
  void SetThum(const Sprite& thum);
  void ActivePanel(bool active) { SetActive(active); }

  CharDirection charDir{};
  Image* thumImg = nullptr;
};

/// Plays over a bubble for a moment, and then takes its order.
class OrderAutoAcceptEffectPanel : public Component {
 public:
  void StartEffect();

  OrderPanel* orderPanel = nullptr;
  Animator* anim = nullptr;
};

/// What a customer wants, shown over its head. It is busy for as long as it is shown.
class OrderPanel : public Component {
 public:
  explicit OrderPanel(OrderType type) : orderType(type) {}

  virtual void SetOrder(Customer& orderer, const MenuData& menu, Callback<bool> onTaken);
  virtual void ActivePanel(bool active) { SetActive(active); }
  /// The benefits have changed.
  virtual void UpdatePanel() {}
  virtual void TakeOrder() {}

  const OrderType orderType;
  /// One for each facing.
  std::vector<OrderInfoPanel*> stateInfoPanel;
  OrderInfoPanel* curInfoPanel = nullptr;
  Customer* customer = nullptr;
  const MenuData* menuData = nullptr;

 protected:
  Callback<bool> endCallback;
};

/// An order at a table. A tap takes it; so does a countdown, or at once a booster or an expert. In
/// a tutorial only the tap does.
class DineInOrderPanel : public OrderPanel {
 public:
  DineInOrderPanel() : OrderPanel(OrderType::dine_in) {}

  void SetOrder(Customer& orderer, const MenuData& menu, Callback<bool> onTaken) override;
  void UpdatePanel() override;
  void TakeOrder() override;
  void OnClicked();

  OrderAutoAcceptEffectPanel* autoEffectPanel = nullptr;

 private:
  Routine CountDown();
  void StartAutoAccept();
};

/// An order at a counter. It takes no taps and stays until whoever serves it hides it.
class TakeAwayOrderPanel : public OrderPanel {
 public:
  TakeAwayOrderPanel() : OrderPanel(OrderType::take_away) {}
};
