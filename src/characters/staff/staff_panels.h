#pragma once

#include "engine/base/math.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

class Image;
class Label;
struct EmployeeData;
struct ExpertData;

// The small parts that waiters' and experts' screens share.

/// Someone's picture on a coloured card, with the badge of their grade or skill.
class StaffPortrait : public Component {
 public:
  void Show(const EmployeeData& waiter);
  void Show(const ExpertData& expert);
  void SetDarkened(bool darkened);

  Image* bgImg = nullptr;
  Image* thumImg = nullptr;
  Image* badgeImg = nullptr;
  /// For someone who is locked, or not yet drawn.
  Color darkTint;
};

/// A button that puts someone on duty and takes them off, and shows which they are.
class DutyBtn : public Component {
 public:
  virtual void OnClickedBtn() = 0;

  Image* btnBgImg = nullptr;
  Label* stateText = nullptr;
  Node* usingCheckObj = nullptr;
  Sprite setUpSprite;
  Sprite unsetUpSprite;

 protected:
  void ShowDuty(bool onDuty);
};

/// A level-up button, which is grey and deaf until the next level is within reach.
class StaffLvUpBtn : public Component {
 public:
  virtual void OnClickedBtn() = 0;

  Image* btnImg = nullptr;
  Sprite activeSprite;
  Sprite inactiveSprite;

 protected:
  void SetAbleToLvUp(bool able);

  bool ableToLvUp = false;
};

/// A level, and a bar of the way to the next.
class StaffLevelPanel : public Component {
 public:
  Label* lvText = nullptr;
  Image* barImg = nullptr;
  Label* stateText = nullptr;
  Node* ableToLvUpObj = nullptr;

 protected:
  void ShowProgress(int have, int need);
  void ShowMax();
};
