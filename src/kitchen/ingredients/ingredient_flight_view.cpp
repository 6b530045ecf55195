/*
 * Builds the template icon, a 108-unit square picture whose node also carries the flight
 * component.
 */
#include "kitchen/ingredients/ingredient_flight.h"
#include "ui_kit/kit.h"

IngredientTakeUIEffect& BuildIngredientFlightIcon(Node& parent) {
  Image& picture = kit::Picture(parent, "IngredientIcon", kit::Square(108));
  auto& icon = picture.GetNode().Add<IngredientTakeUIEffect>();
  icon.ingredientImg = &picture;
  return icon;
}
