#pragma once

#include <string>

#include "characters/staff/employ_canvas.h"
#include "characters/staff/staff_panels.h"

struct ExpertInfo;
struct UnlockConditionData;

/// What an expert costs, or the login day that brings it.
class ExpertPricePanel : public Component {
 public:
  void UpdatePanel(const ExpertData& expert);

  Image* currencyImg = nullptr;
  Label* priceText = nullptr;
  Label* subPanelText = nullptr;
  /// Takes the place of the currency's icon for a login gift.
  Node* eventObj = nullptr;
  Image* bgPanelImg = nullptr;
  Sprite normalBgPanel;
  Sprite eventBgSprite;
};

/// What the player must reach before an expert can be hired.
class ExpertLockedPanel : public Component {
 public:
  void UpdatePanel(const UnlockConditionData& condition);

  Image* unlockImg = nullptr;
  Label* unlockValueText = nullptr;
};

/// Putting an expert on duty sends home the other one of its type.
class ExpertSetUpBtn : public DutyBtn {
 public:
  void UpdateBtn(ExpertInfo& info);
  void OnClickedBtn() override;

 private:
  ExpertInfo* expertInfo = nullptr;
};

/// One expert in the list. A tap opens its window.
class ExpertItemPanel : public Component {
 public:
  void SetExpertInfo(ExpertInfo& info);
  void UpdatePanel();
  void OnClickedPanel();

  StaffPortrait* portrait = nullptr;
  Label* nameText = nullptr;
  Label* lvText = nullptr;
  Node* redDotObj = nullptr;
  ExpertSetUpBtn* setUpBtn = nullptr;
  ExpertPricePanel* pricePanel = nullptr;
  ExpertLockedPanel* expertLockedPanel = nullptr;
  ExpertInfo* expertInfo = nullptr;
};

/// The experts' tab, in the catalogue's order.
class ExpertCategoryPanel : public EmployCategoryPanel {
 public:
  ExpertCategoryPanel() : EmployCategoryPanel(EmployType::expert) {}

  void StartGame() override;
  void UpdatePanel() override;
  /// Null for an unknown key.
  ExpertItemPanel* GetExpertItemPanel(const std::string& key) const;

  std::vector<ExpertItemPanel*> expertItemPanels;
};
