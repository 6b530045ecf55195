#pragma once

#include <string>

#include "engine/scene/component.h"
#include "shop/prices/price_data.h"

class Image;
class Label;
namespace kit {
struct Spot;
}

/// A button that shows a price. What a tap does is its owner's business.
class PriceBtn : public Component {
 public:
  void SetPriceData(PriceData price, Action onTap);
  void ActivePanel(bool active) { SetActive(active); }
  void OnClicked();

  Image* iconImg = nullptr;
  Label* valueText = nullptr;
  PriceData priceData;

 private:
  Action onTap_;
};

/// For builders: a green button that turns grey while the player is short of its price.
PriceBtn& BuildPriceBtn(Node& parent, std::string name, const kit::Spot& spot);
