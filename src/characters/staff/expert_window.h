#pragma once

#include <vector>

#include "characters/staff/staff_panels.h"
#include "engine/base/math.h"
#include "shop/prices/price_data.h"

class Button;
class EffectDetailPanel;
class ExpertLockedPanel;
struct ExpertInfo;

/// What an expert's skill does, in a sentence and in numbers.
class ExpertEffectInfoPanel : public Component {
 public:
  void UpdatePanel(ExpertInfo& info);

  Label* infoText = nullptr;
  std::vector<EffectDetailPanel*> expertDetailInfoPanels;
};

/// Hires the expert, after asking, and puts it on duty.
class ExpertPurchaseBtn : public Component {
 public:
  void SetExpertInfo(ExpertInfo& info);
  void OnClickedBtn();
  bool IsAffordable() const { return priceData.CanPay(); }

  Button* btn = nullptr;
  Image* currencyImg = nullptr;
  Label* priceText = nullptr;
  /// The portrait's offset and scale in the popup that asks.
  Rect portraitPlacing;

 private:
  ExpertInfo* expertInfo = nullptr;
  PriceData priceData;
};

/// A level takes skill points, which are kept, and gold.
class ExpertLvUpBtn : public StaffLvUpBtn {
 public:
  void UpdateBtn(ExpertInfo& info);
  void OnClickedBtn() override;

  Label* valueText = nullptr;

 private:
  ExpertInfo* expertInfo = nullptr;
  PriceData priceData;
};

/// An expert's level and skill points.
class ExpertSkillfulStatePanel : public StaffLevelPanel {
 public:
  void UpdatePanel(ExpertInfo& info);

  ExpertLvUpBtn* lvUpBtn = nullptr;
};

/// The window in which an expert is read about, hired and levelled up.
class ExpertInfoCanvas : public Component {
 public:
  /// Opens it.
  void SetExpertInfo(ExpertInfo& info);
  void UpdateCanvas();
  void ActiveCanvas(bool active) { SetActive(active); }
  void OnClickedClose() { ActiveCanvas(false); }

  Label* nameText = nullptr;
  StaffPortrait* portrait = nullptr;
  ExpertEffectInfoPanel* effectInfoPanel = nullptr;
  ExpertPurchaseBtn* purchaseBtn = nullptr;
  ExpertSkillfulStatePanel* skillfulStatePanel = nullptr;
  ExpertLockedPanel* lockedPanel = nullptr;

 private:
  ExpertInfo* expertInfo = nullptr;
};
