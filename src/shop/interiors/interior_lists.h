#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "shop/interiors/interior_type.h"

class InteriorBasePanel;
class Label;
class ScrollView;
struct InteriorProductData;

/// The offers of one slot, in their order. Each kind of list shows only for the slots it serves.
class InteriorBaseListPanel : public Component {
 public:
  virtual void InitPanel();
  /// Scrolls to the top.
  virtual void OpenInteriorInfo();
  virtual void ActivePanel(bool active) { SetActive(active); }
  /// Lists all the offers of this offer's slot.
  virtual void SetInteriorProductData(const InteriorProductData& offer);
  virtual void UpdatePanel();

  /// Every panel below it, shown or not.
  std::vector<InteriorBasePanel*> basePanels;
  ScrollView* scrollRect = nullptr;

 protected:
  virtual bool Serves(const InteriorProductData& offer) const = 0;
};

/// For every kind of furniture but tables.
class InteriorOtherListPanel : public InteriorBaseListPanel {
 private:
  bool Serves(const InteriorProductData& offer) const override;
};

/// Says whether a table slot has its second chair, or how to get it.
class InteriorUnlockChairPanel : public Component {
 public:
  void UpdatePanel();

  InteriorPlaceType placeType{};
  Node* lockedPanelObj = nullptr;
  Label* lockedText = nullptr;
  Node* unlockedPanelObj = nullptr;
  Label* unlockText = nullptr;
};

/// For tables, under a note on the second chair.
class InteriorTableListPanel : public InteriorBaseListPanel {
 public:
  void SetInteriorProductData(const InteriorProductData& offer) override;
  void UpdatePanel() override;

  InteriorUnlockChairPanel* unlockChairPanel = nullptr;

 private:
  bool Serves(const InteriorProductData& offer) const override;
};
