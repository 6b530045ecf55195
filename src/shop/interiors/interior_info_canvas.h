#pragma once

#include <vector>

#include "engine/scene/component.h"

class Image;
class InteriorBaseListPanel;
class InteriorBenefitPanel;
class Label;
struct InteriorPlaceData;
struct InteriorProductData;

/// The slot's name, between arrows to its neighbours.
class InteriorPlaceSelectPanel : public Component {
 public:
  void SetInteriorProductData(const InteriorProductData& offer);
  void UpdatePanel();
  void OnClickedPrePanel() { Turn(-1); }
  void OnClickedNextPanel() { Turn(+1); }

  Label* placeNameText = nullptr;
  Node* preBtn = nullptr;
  Node* nextBtn = nullptr;

 private:
  /// Null beyond either end.
  const InteriorPlaceData* Neighbour(int step) const;
  void Turn(int step);

  const InteriorPlaceData* interiorPlaceData = nullptr;
};

/// The screen of one furniture slot: its offers, and what the selected one gives.
class InteriorInfoCanvas : public Component {
 public:
  void InitCanvas();
  void ActiveCanvas(bool active) { SetActive(active); }
  /// Scrolls the lists to the top.
  void OpenInteriorInfo();
  void SetInteriorProductData(const InteriorProductData& offer);
  void UpdateCanvas();
  void OnClickedClose();

  /// The tables' list, then the one for all other kinds.
  std::vector<InteriorBaseListPanel*> interiorBaseListPanels;
  InteriorPlaceSelectPanel* placeSelectPanel = nullptr;
  InteriorBenefitPanel* benefitPanel = nullptr;
  Image* interiorImg = nullptr;
  Label* nameText = nullptr;
  const InteriorProductData* curProductData = nullptr;
};

/// Explains one piece that a set or the popup store sells.
class InteriorSimpleInfoCanavs : public Component {
 public:
  void OpenInteriorSimple(const InteriorProductData& offer);
  void SetInteriorProductData(const InteriorProductData& offer);
  void UpdateCanvas();
  void ActiveCanvas(bool active) { SetActive(active); }
  void OnClickedClose();

  Label* interiorTypeText = nullptr;
  Label* nameText = nullptr;
  Image* thumImg = nullptr;
  InteriorBenefitPanel* benefitPanel = nullptr;
};
