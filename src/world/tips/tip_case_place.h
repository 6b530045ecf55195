#pragma once

#include "engine/base/math.h"
#include "world/furniture/interior_place.h"

class Label;

/// The label over a tip case, which shows what it holds and opens the tip window.
class TipStatePanel : public Component {
 public:
  void InitPanel(FacilityType fType);
  /// An `add` above zero floats up from the label.
  void SetTip(int gold, int add);
  void OnClickedPanel();

  FacilityType facilityType{};
  Label* tipText = nullptr;
  Label* addEffectText = nullptr;
  // Local positions.
  Vec2 startEffectTextPos{0, 0};
  Vec2 endEffectTextPos{0, 0};

 private:
  void FloatAddition(int add);
};

/// A tip case's slot. Its label shows for as long as a case stands there.
class TipCasePlace : public InteriorPlace {
 public:
  void InitPlace() override;
  void SetFacilityType(FacilityType fType) override;
  void SetUpInterior(const std::string& key) override;
  void UpdatePlace() override;

  TipStatePanel* tipStatePanel = nullptr;

 private:
  void UpdateLabel();
};

/// The slot of the garden's tip case.
class G_TipcasePlace : public TipCasePlace {};
