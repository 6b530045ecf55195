#pragma once

#include <vector>

#include "characters/char_direction.h"
#include "engine/base/math.h"
#include "engine/scene/routine.h"
#include "world/furniture/interior.h"
#include "world/furniture/interior_place.h"

class Customer;
class Image;
class Label;
class OrderPanel;
struct CoffeeMenuData;

/// One design of coffee machine. Its speed reaches the slot as a benefit.
class G_CmInterior : public BaseInterior {};

/// The bar over the machine that fills as a coffee is made.
class CMMakeStatePanel : public Component {
 public:
  void ActivePanel(bool active) { SetActive(active); }
  void SetFillAmount(float amount);

  Image* progressImg = nullptr;
  Label* progressText = nullptr;
};

/// The coffee machine's slot, which is the garden's take-away: customers queue, and the first is
/// made a coffee and goes on to pay for it.
class G_CmPlace : public InteriorPlace {
 public:
  void InitPlace() override;

  /// False when the queue is full or the player has no coffee to sell.
  bool WaitCafe(Customer& customer);
  Vec2 GetWaitPosition(int i) const;

  std::vector<Customer*> waitCustomers;
  Node* startWaitTr = nullptr;
  Vec2 waitListDir{0, 0};
  CharDirection charDirection{};
  CMMakeStatePanel* statePanel = nullptr;
  Node* startMakeObj = nullptr;

 private:
  void SortWaitList();
  void TakeOrder(Customer& customer);
  Routine ProcessMake(Customer* customer, const CoffeeMenuData* menu);

  bool making = false;
  OrderPanel* orderPanel = nullptr;
};
