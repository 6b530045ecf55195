#pragma once

#include "characters/staff/employ_canvas.h"
#include "shop/prices/price_data.h"

class Image;
class Label;
class ParticleEffect;
class StaffPortrait;
struct EmployeeData;

/// Pays for one draw. It is free in the tutorial that introduces it.
class EmployeeRandomPickBtn : public Component {
 public:
  static constexpr int crystalPrice = 15;

  void UpdateBtn();
  void ClickBtn();
  bool IsAffordable() const { return priceData.CanPay(); }

  Label* valueText = nullptr;

 private:
  PriceData priceData;
};

/// The draw's level, which rises by itself with the number of draws. A full bar would let the
/// player raise it by hand, but nothing fills the bar.
class EmployChanceLvPanel : public Component {
 public:
  void UpdatePanel();
  void OnClickedLvUp();
  void OnClickedEmployChangeInfo();

  Label* lvText = nullptr;
  Image* barImg = nullptr;

 private:
  bool ableToLvUp = false;
};

/// The draw's tab.
class EmployInfoCategory : public EmployCategoryPanel {
 public:
  EmployInfoCategory() : EmployCategoryPanel(EmployType::employ_info) {}

  /// Also sets the odds of the next draw, so that they are always those of the level shown.
  void UpdatePanel() override;

  EmployeeRandomPickBtn* randomPickBtn = nullptr;
  EmployChanceLvPanel* chanceLvPanel = nullptr;
};

/// Shows who was drawn, and offers one more draw for less.
class PickedEmployeeCanvas : public Component {
 public:
  static constexpr int crystalDiscountPrice = 12;

  void InitCanvas();
  void OpenPickedEmployee(const EmployeeData& waiter, bool isNew);
  void OnClickedOneMore();
  void OnClickedInfo();
  void OnClickedClose() { SetActive(false); }

  Label* nameText = nullptr;
  StaffPortrait* portrait = nullptr;
  Node* newIconObj = nullptr;
  ParticleEffect* effect = nullptr;
  const EmployeeData* curEmployeeData = nullptr;
};
