/*
 * Builds the button and ties its icon, label and tap to a `PriceBtn`.
 */
#include "shop/prices/price_btn.h"
#include "ui_kit/kit.h"

using namespace kit;

PriceBtn& BuildPriceBtn(Node& parent, std::string name, const Spot& spot) {
  const Btn look = PriceButton(parent, std::move(name), spot, Tone::green, "icons/gold");
  auto& button = look.node.Add<PriceBtn>();
  button.iconImg = look.icon;
  button.valueText = &look.label;
  look.Calls(button, &PriceBtn::OnClicked);
  // Reads the component's own price, so the colour follows later calls of `SetPriceData`.
  GreyUnless(look, [&button] { return !button.priceData.IsShort(); });
  return button;
}
