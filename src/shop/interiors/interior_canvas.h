#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "shop/interiors/interior_type.h"
#include "world/facilities/facility_type.h"

class Image;
class InteriorCanvas;
class PriceBtn;
class ScrollView;
class UnlockDisplayPanel;
struct FacilityInfo;
struct InteriorPlaceData;

/// The button of one furniture slot. It shows what stands there and opens the slot's offers.
class InteriorPlacePanel : public Component {
 public:
  explicit InteriorPlacePanel(const InteriorPlaceData& place) : interiorPlaceData(&place) {}

  /// Hides for good when the catalogue has nothing for the slot.
  void StartGame();
  void UpdatePanel();
  void OnClickedPanel();

  const InteriorPlaceData* const interiorPlaceData;
  Image* thumImg = nullptr;
  Node* emptyObj = nullptr;
};

/// One facility's page of the management screen.
class InteriorCategoryMainPanel : public Component {
 public:
  explicit InteriorCategoryMainPanel(FacilityType fType) : facilityType(fType) {}

  virtual void InitPanel(InteriorCanvas& canvas);
  virtual void StartGame();
  virtual void ActivePanel(bool active) { SetActive(active); }
  /// Shows the page only while it is the chosen one.
  virtual void UpdatePanel();

  const FacilityType facilityType;
  std::vector<InteriorPlacePanel*> interiorPlacePanels;
  ScrollView* scrollRect = nullptr;

 protected:
  void UpdatePlacePanels();

  InteriorCanvas* interiorCanvas = nullptr;
};

/// The bakery is always owned, so its page is just its slots.
class BakeryCategoryMainPanel : public InteriorCategoryMainPanel {
 public:
  BakeryCategoryMainPanel() : InteriorCategoryMainPanel(FacilityType::bakery) {}

  void UpdatePanel() override;
};

/// Shows the garden's condition, then its price, and its slots once it is bought.
class GardenCategoryMainPanel : public InteriorCategoryMainPanel {
 public:
  GardenCategoryMainPanel() : InteriorCategoryMainPanel(FacilityType::garden) {}

  void UpdatePanel() override;

  Node* contentsParentObj = nullptr;
  /// The picture and the words that go with the condition and the price.
  Node* forSaleObj = nullptr;
  PriceBtn* priceBtn = nullptr;
  UnlockDisplayPanel* unlockDisplayPanel = nullptr;

 private:
  void Purchase();
};

/// The tab of one facility.
class InteriorCategoryBtn : public Component {
 public:
  explicit InteriorCategoryBtn(FacilityType fType) : facilityType(fType) {}

  void OnClickedBtn();
  void UpdateBtn();

  const FacilityType facilityType;
  InteriorCanvas* interiorCanvas = nullptr;
  Node* selectedObj = nullptr;
};

/// The management screen: a tab and a page of furniture slots for each facility.
class InteriorCanvas : public Component {
 public:
  void InitCanvas();
  void StartGame();
  void OpenCanvas();
  void ActiveCanvas(bool active) { SetActive(active); }
  void UpdateCanvas();
  void SetCategory(FacilityType fType);
  /// Also lets what was just bought bounce.
  void OnClickedClose();

  /// Null for a facility without a page.
  InteriorCategoryMainPanel* GetInteriorCategoryMainPanel(FacilityType fType) const;

  FacilityType curFacilityType = FacilityType::bakery;
  std::vector<InteriorCategoryBtn*> categoryBtns;
  std::vector<InteriorCategoryMainPanel*> categoryMainPanels;
};
