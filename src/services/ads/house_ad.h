#pragma once

#include "engine/scene/component.h"

class Image;
class Label;
class Node;

/// The game's own card, which stands in for an ad. Closing it counts as having watched once its
/// countdown has run out.
class HouseAd : public Component {
 public:
  static constexpr float kWatchSec = 3;

  void OnClickedClose();

  Callback<bool> onClosed;
  Label* secondsText = nullptr;
  Image* progress = nullptr;
  Node* countingObj = nullptr;
  Node* watchedObj = nullptr;

 private:
  void Awake() override { Refresh(); }
  void Update() override;
  void Refresh();

  float leftSec_ = kWatchSec;
};

/// Covers every scene with a HouseAd until it is closed: the ad mediation's presenter.
void PresentHouseAd(Callback<bool> onClosed);
