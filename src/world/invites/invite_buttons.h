#pragma once

#include <string>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/pool.h"
#include "world/facilities/facility_type.h"

class AnimEffect;
class Image;
class Label;

/// One "X2" that floats off the invite bar.
class MultiTouchInviteEffect : public Component {
 public:
  void Show(const std::string& text, Vec2 from, Vec2 to);

  Label* effectText = nullptr;
};

/// Shows what a tap on the invite bar is worth, while that is more than one.
class MultiTouchInviteEffectPanel : public Component {
 public:
  void ShowEffect(const std::string& multiple);

  Pool<MultiTouchInviteEffect> multiTouchInviteEffectPooling;
  Node* startPosTr = nullptr;
  Node* endPosTr = nullptr;
};

/// The invite bar: taps fill it, and a full bar brings one customer.
class InviteBtn : public Component {
 public:
  void InitBtn();
  void StartGame();
  void UpdateBtn();
  void ActiveBtn(bool active) { SetActive(active); }
  void ClickBtn();

  FacilityType facilityType = FacilityType::bakery;
  Image* progressBar = nullptr;
  Image* bgBar = nullptr;
  AnimEffect* animEffect = nullptr;
  Node* boosterIconObj = nullptr;
  MultiTouchInviteEffectPanel* multiTouchInviteEffectPanel = nullptr;

 private:
  void SetTouchCount(float count);

  float targetTouchCount = 0;
  float touchCount = 0;
};

/// Offers a crowd of customers for an ad.
class AdInviteBtn : public Component {
 public:
  void ActiveBtn(bool active) { SetActive(active); }
  void OnClickedBtn();

  FacilityType facilityType = FacilityType::bakery;
  Sprite adThumSprite;

 private:
  void ShowAd();
};
