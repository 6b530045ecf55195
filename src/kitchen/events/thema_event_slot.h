#pragma once

#include "engine/base/math.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

class Image;
class IngredientMainPanel;
class Label;
struct ThemaEventData;
struct ThemaEventSlotData;
struct UserThemaEventSlot;

/// The base of a slot's two faces: the prize, and its claim button or the mark that it is claimed.
class ThemaEventPrizePanel : public Component {
 public:
  virtual void SetSlotData(const ThemaEventData& event, const ThemaEventSlotData& slot);
  virtual void UpdatePanel();
  void OnclickedGetReward();

  Image* thumImg = nullptr;
  Image* bgImg = nullptr;
  Image* rewardBtn = nullptr;
  Label* rewardStateText = nullptr;
  Node* completeObj = nullptr;
  Sprite activeBtnSprite;
  Sprite inactiveBtnSprite;
  Color activeBtnTextColor;
  Color inactiveBtnTextColor;

 protected:
  const ThemaEventSlotData* themaEventSlotData = nullptr;
  UserThemaEventSlot* userThemaEventSlot = nullptr;
};

/// A prize that costs ingredients.
class ThemaEventProductPanel : public ThemaEventPrizePanel {
 public:
  void SetSlotData(const ThemaEventData& event, const ThemaEventSlotData& slot) override;
  void UpdatePanel() override;

  IngredientMainPanel* ingMainPanel = nullptr;
};

/// A prize that is free once it is reached.
class ThemaEventRewardPanel : public ThemaEventPrizePanel {
 public:
  void SetSlotData(const ThemaEventData& event, const ThemaEventSlotData& slot) override;

  /// A customer stands taller than other prizes.
  Vec2 customerOffset{0, 0};
  float customerScale = 1;

 private:
  void SetThumImgSize();
};

/// One row of the event window. It wears the face that suits its slot.
class ThemaEventSlotPanel : public Component {
 public:
  void SetSlotData(const ThemaEventData& event, const ThemaEventSlotData& slot);
  void UpdateUI();

  ThemaEventProductPanel* productPanel = nullptr;
  ThemaEventRewardPanel* rewardPanel = nullptr;

 private:
  ThemaEventPrizePanel* face = nullptr;
};
