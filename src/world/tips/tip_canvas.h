#pragma once

#include "engine/scene/component.h"
#include "world/facilities/facility_type.h"

class Animator;
class Image;
class Label;
struct TipState;

/// The two facts under the amount: what the case can hold, and how fast it fills.
class TipInfoContainer : public Component {
 public:
  void UpdatePanel();

  FacilityType facilityType{};
  Label* capacityText = nullptr;
  Label* goldPerMinText = nullptr;
};

/// Shows the expert who adds to every collection, while one is on duty.
class GoldPerMinBuffDisplayPanel : public Component {
 public:
  void UpdatePanel();

  Image* expertImg = nullptr;
  Animator* anim = nullptr;
  Label* buffStateText = nullptr;
};

/// The tip window: collect a case's gold once, or twice for an ad. It pays the amount that it
/// showed on opening; what came in since stays in the case.
class TipCanvas : public Component {
 public:
  void InitCanvas() { CloseTip(); }
  void OpenTip(const TipState& state);
  void UpdateCanvas();
  void SetTip(int tip);
  void CloseTip() { SetActive(false); }

  void OnClickedClose();
  void OnClickedReceiveTip();
  void OnClickedReceiveTipAd();

  Label* tipText = nullptr;
  TipInfoContainer* infoContainer = nullptr;
  GoldPerMinBuffDisplayPanel* goldPerMinBuffDisplayPanel = nullptr;

 private:
  const TipState* curTipState = nullptr;
  int curDisplaytip = 0;
};
