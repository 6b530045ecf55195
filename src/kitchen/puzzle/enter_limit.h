#pragma once

#include "core/popups/popup_mgr.h"
#include "kitchen/puzzle/match_game_type.h"
#include "shop/prices/price_data.h"
#include "world/areas/area_type.h"

class Label;

// Screens for a puzzle that makes the player wait between visits. None does at present, so nothing
// opens them.

/// The wait, shown beside a puzzle's button in the showcase.
class MatchGameEnterLimitPanel : public Component {
 public:
  void SetType(MatchGameType type) { matchGameType = type; }
  void ActivePanel(bool active) { SetActive(active); }
  void StartSwitch(AreaType area);
  void FinishSwitch(AreaType area);
  /// Counts down, by the minute while over an hour is left, and then redraws the showcase.
  Routine ProcessTimer(int remainSec);

  Label* timeText = nullptr;
  MatchGameType matchGameType{};
  /// Whether the showcase is the current area.
  bool showed = false;
};

/// Skips the wait for crystals.
class MatchGamePayEnterBtn : public Component {
 public:
  void SetData(MatchGameType type, int remainSec);
  void OnClickedBtn();

  Label* crystalText = nullptr;
  PriceData priceData{Currency::crystal, 0};
  MatchGameType matchGameType{};
  AreaType areaType = AreaType::bakery_showcase;
};

/// The wait, with the offer to skip it.
class MatchGameEnterLimitPopupCanvas : public BasePopupCanvas {
 public:
  MatchGameEnterLimitPopupCanvas() : BasePopupCanvas(PopupType::enter_limit) {}
  void OpenCanvas(MatchGameType) override { ActiveCanvas(true); }
  /// Counts down, and then hides the popup.
  Routine ProcessTimer(int remainSec);
  void OnClickedClose() { ActiveCanvas(false); }

  Label* timerText = nullptr;
  MatchGamePayEnterBtn* matchGamePayEnterBtn = nullptr;
};
