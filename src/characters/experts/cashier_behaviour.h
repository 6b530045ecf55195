#pragma once

#include <vector>

#include "characters/experts/expert.h"

/// Serves the bakery's take-away queue, one customer at a time.
class BakeryCashierExpertBehaviour : public ExpertBehaviour {
 public:
  /// Fixes the chance and the queue's length: a level-up changes them at the next spawn.
  void Spawn() override;
  void UpdateGame() override;
  void ForceLeave(Customer& customer) override;
  /// Whoever is queuing leaves without paying.
  void Release() override;

  /// False when the customer does not fancy anything, or the queue is full.
  bool AddCustomer(Customer& customer, bool checkChance);
  Vec2 GetWaitPosition(size_t index) const;

  /// The head of the queue.
  Node* takeAwayPlaceTr = nullptr;
  /// Of length 1, as is the step from one customer to the next.
  Vec2 waitListDir{0, 0};
  CharDirection charDirection{};
  /// Shows the progress of the packing.
  ExpertCoolTimeCanvas* coolTimeCanvas = nullptr;

  std::vector<Customer*> waitCustomers;
  Customer* curCustomer = nullptr;

 private:
  void WalkToPlace(size_t index);
  void SortWaitList();
  void StartTakeAwayOrder();
  Routine ProcessStartOrder();
  Routine ProcessPacking();
  void StopServing();

  float packingSec = 0;
};
