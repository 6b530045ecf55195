#pragma once

#include "engine/scene/component.h"

class Image;
class Label;
class PriceBtn;
struct InteriorProductData;
struct SetElementData;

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
