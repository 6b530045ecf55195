#pragma once

#include "characters/special/special_customer.h"
#include "engine/graphics/sprite.h"

enum class OfferOutcome;

/// The bubble over the investor, whose tap opens the offer.
class InvestSpecialCustomerCanvas : public Component {
 public:
  void InitCanvas(SpecialCustomer& customer);
  /// Shows the bubble, and fixes the offer at today's prices.
  void OpenCanvas();
  void ActiveCanvas(bool active) { SetActive(active); }
  void ClickedBtn();
  /// Hides the bubble and sends the investor on his way.
  void Dismiss();

  Sprite adSuggestCharThum;
  /// Tapped in this visit.
  bool clicked = false;

 private:
  void OnSettled(OfferOutcome outcome);

  SpecialCustomer* specialCustomer = nullptr;
  int rewardGold = 0;
  /// From a tap until its ad has answered. A second offer meanwhile could be paid as well.
  bool offering = false;
};

/// Stands in the middle of the room for a minute, with a heap of gold to offer for an ad.
class InvestSpecialCustomerBehaviour : public SpecialCustomerBehaviour {
 public:
  void InitBehaviour(SpecialCustomer& customer) override;
  void Spawn() override { investSpecialCustomerCanvas->clicked = false; }
  void EnterFacility() override;

  InvestSpecialCustomerCanvas* investSpecialCustomerCanvas = nullptr;

 private:
  Routine ProcessDuraction();
};
