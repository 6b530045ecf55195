#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "progression/unlocks/unlock_condition.h"

class Image;
class Label;
enum class AreaType;

// Parts of screens that come and go with unlock conditions. They change only when redrawn.

using UnlockConditions = std::vector<UnlockConditionData>;

/// Shows its node while all its conditions hold.
class UnlockButtonPanel : public Component {
 public:
  void SetUnlockConditionData(UnlockConditions conditions);
  void ActivePanel(bool active) { SetActive(active); }
  virtual void UpdatePanel();

 protected:
  UnlockConditions unlockConditionDatas;
};

/// The same, and only in one area.
class UnlockButtonWithAreaTypePanel : public UnlockButtonPanel {
 public:
  explicit UnlockButtonWithAreaTypePanel(AreaType areaType) : areaType(areaType) {}

  void UpdatePanel() override;

  AreaType areaType;
};

/// Stands in for a button that is still locked, and shows the first of its conditions.
class LockButtonPanel : public Component {
 public:
  void SetUnlockConditionData(UnlockConditions conditions);
  void UpdatePanel();

  Image* lockImg = nullptr;
  Label* lockValueText = nullptr;

 private:
  UnlockConditions unlockConditionDatas;
};

/// Shows either a button or its lock.
class UnlockButtonMainPanel : public Component {
 public:
  void StartGame();
  void UpdatePanel();

  /// Null for a button that is simply not there until it unlocks.
  LockButtonPanel* lockButtonPanel = nullptr;
  UnlockButtonPanel* unlockButtonPanel = nullptr;
  UnlockConditions unlockConditionDatas;
};

/// All the gated buttons of one screen, which passes its own three calls on to this.
class UnlockButtons {
 public:
  void Init(const Node& screen);
  void StartGame();
  void Update();

 private:
  std::vector<UnlockButtonMainPanel*> panels_;
};

/// Shows `obj` while a condition holds. It looks again whenever it is shown itself.
class UnlockConditionPanel : public Component {
 public:
  void CheckCondition();

  UnlockConditionData unlockData;
  Node* obj = nullptr;

 private:
  void OnEnable() override { CheckCondition(); }
};

/// Says what something needs before it opens.
class UnlockDisplayPanel : public Component {
 public:
  void ActivePanel(bool active) { SetActive(active); }
  virtual void SetUnlockData(const UnlockConditionData& condition);

  Image* img = nullptr;
  Label* valueText = nullptr;
};

/// The same in the words of the garden, which is bought once it is unlocked.
class UnlockDisplayGardenOpenPanel : public UnlockDisplayPanel {
 public:
  void SetUnlockData(const UnlockConditionData& condition) override;
};
