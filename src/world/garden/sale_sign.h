#pragma once

#include "shop/prices/price_data.h"
#include "world/facilities/facility.h"

class PriceBtn;

/// The sign on the overgrown plot, through which the garden is bought.
class FacilitySaleSignPanel : public Component {
 public:
  void StartGame();
  void CheckPanel();
  void ActivePanel(bool active) { SetActive(active); }
  void Purchase();

  FacilityType facilityType = FacilityType::garden;
  PriceBtn* priceBtn = nullptr;

 private:
  bool IsSold() const;

  PriceData priceData;
};

/// The garden's labels. It also looks after the sale sign, which stands outside the hidden garden.
class GardenWorldCanvas : public FacilityWorldCanvas {
 public:
  void StartGame() override { saleSingPanel->StartGame(); }
  void StartSwitch(AreaType) override { saleSingPanel->CheckPanel(); }
  void FinishSwitch(AreaType) override { saleSingPanel->CheckPanel(); }
  void UpdateCanvas() override { saleSingPanel->CheckPanel(); }

  FacilitySaleSignPanel* saleSingPanel = nullptr;
};
