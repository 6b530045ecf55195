#pragma once

#include <vector>

#include "engine/scene/component.h"

class Image;
class Label;
class PriceBtn;
struct InteriorProductData;
struct SetElementData;
struct SetPackageData;

/// One piece of a set, with the button that buys it alone. A piece that is not furniture, or that
/// no offer sells, shows only its name.
class ShopSetElementPanel : public Component {
 public:
  void SetSetElementData(const SetElementData& element);
  void UpdatePanel();
  void OnClickedInfoBtn();
  void PurchaseElement();

  Image* thumImg = nullptr;
  Label* nameText = nullptr;
  PriceBtn* purchaseBtn = nullptr;
  Node* ownPanelObj = nullptr;

 private:
  void Buy();

  const SetElementData* setElementData = nullptr;
  const InteriorProductData* interiorProductData = nullptr;
};

/// The row of a set's pieces.
class ShopSetElementMainPanel : public Component {
 public:
  void SetSetPackageData(const SetPackageData& set);

  std::vector<ShopSetElementPanel*> shopSetElementPanels;
};
