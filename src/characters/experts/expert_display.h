#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"
#include "world/areas/area_type.h"
#include "world/facilities/facility_type.h"

class Figure;

/// A figure who only keeps a facility company, once the player owns it.
class ExpertDisplay : public Component {
 public:
  void FinishSwitch(AreaType aType);
  void CheckDisplay();

  FacilityType facilityType{};
  AreaType areaType{};
  std::vector<Sprite> sprites;
  Figure* figure = nullptr;

 private:
  void OnEnable() override { CheckDisplay(); }
};
