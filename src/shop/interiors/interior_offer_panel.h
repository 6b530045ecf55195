#pragma once

#include "core/ui/common_ui.h"
#include "engine/base/math.h"
#include "engine/graphics/sprite.h"
#include "shop/interiors/interior_type.h"
#include "shop/prices/price_data.h"

class Animator;
class Image;
class Label;
struct InteriorProductData;
struct UserInteriorState;

/// Whether that table slot seats two. Asking unlocks the chair if it is due.
bool HasSecondChair(InteriorPlaceType pType);

/// Buys an offer and sets it up. It shows while the offer is for sale.
class InteriorListPurchaseBtn : public CommonBtn {
 public:
  void SetInteriorProductData(const InteriorProductData& offer, UserInteriorState& state);
  void UpdataBtn();
  void OnClickedBtn() override;

  Image* currencyImg = nullptr;
  Label* valueText = nullptr;
  PriceData priceData;

 private:
  const InteriorProductData* interiorProductData = nullptr;
  UserInteriorState* userInteriorState = nullptr;
};

/// Puts an owned piece back in its slot, for nothing.
class InteriorListSetUpBtn : public Component {
 public:
  void SetInteriorProductData(const InteriorProductData& offer, UserInteriorState& state);
  void UpdataBtn();
  void OnClickedBtn();

  Image* bgImg = nullptr;
  Label* stateText = nullptr;
  Sprite activeSetUpBgSprite;
  Sprite inactiveSetUpBgSprite;
  Node* checkObj = nullptr;

 private:
  const InteriorProductData* interiorProductData = nullptr;
  UserInteriorState* userInteriorState = nullptr;
};

/// Says what a locked offer waits for.
class InteriorListUnlockPanel : public Component {
 public:
  void UpdatePanel(const InteriorProductData& offer, bool locked);

  Image* unlockImg = nullptr;
  Label* unlockInfoText = nullptr;
  Animator* anim = nullptr;
};

/// One offer in a slot's list.
class InteriorBasePanel : public Component {
 public:
  virtual void ActivePanel(bool active) { SetActive(active); }
  /// Hides without an offer.
  virtual void SetInteriorProductData(const InteriorProductData* offer);
  virtual void UpdatePanel();
  virtual void ClickedPanel();

  Image* thumImg = nullptr;
  Label* nameText = nullptr;
  InteriorListPurchaseBtn* purchaseBtn = nullptr;
  InteriorListSetUpBtn* setUpBtn = nullptr;
  InteriorListUnlockPanel* unlockPanel = nullptr;
  Color lockThumColor;
  Node* usingMarkFrameObj = nullptr;
  const InteriorProductData* interiorProductData = nullptr;
  UserInteriorState* userInteriorState = nullptr;
  /// Despite its name, true while the offer is locked.
  bool unlocked = false;
};

/// A table's offer, which also shows how many the slot seats.
class InteriorTablePanel : public InteriorBasePanel {
 public:
  void UpdatePanel() override;

  Label* takePlaceCountPanelText = nullptr;
};
