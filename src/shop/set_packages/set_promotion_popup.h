#pragma once

#include <vector>

#include "core/popups/popup_mgr.h"

class Image;
class Label;
struct SetPackageData;

/// Invites the player to look at a set. It closes by flying into the shop's button, to show where
/// the set can be found later.
class ShopPBPackagePopupCanvas : public BasePopupCanvas {
 public:
  ShopPBPackagePopupCanvas() : BasePopupCanvas(PopupType::shopPBPackag) {}

  void InitCanvas() override;
  /// It never answers, and stays closed for a name that is no set's.
  void OpenCanvas(Text setName, ResultCallback) override;
  void OnClickedClose();
  void OnClickedGoToSee();

  Node* mainPanel = nullptr;
  Label* setNameText = nullptr;
  std::vector<Label*> needOutlineText;
  Image* bgImg = nullptr;
  std::vector<Image*> elementImgs;

 private:
  void CloseEffect();
  Routine FlyToShopButton();

  const SetPackageData* setPackageData = nullptr;
  Vec2 initLocalPos{0, 0};
  RoutineHandle closing_;
};
