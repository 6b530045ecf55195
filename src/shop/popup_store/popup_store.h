#pragma once

#include <vector>

#include "core/ui/common_ui.h"
#include "engine/scene/scene_singleton.h"
#include "shop/popup_store/popup_store_type.h"

class Label;
class PeriodDisplayPanel;
class PopupStoreProductPanel;

/// The window of a popup store. It shows the store's period, but sells at any time.
class PopupStoreCanvas : public CommonCanvas {
 public:
  void InitUI() override { ActiveUI(false); }
  void SetData(PopupStoreType type);
  void UpdateUI() override;
  void CloseCanvas() override;

  Label* titleText = nullptr;
  Label* subText = nullptr;
  PeriodDisplayPanel* periodDisplayPanel = nullptr;
  std::vector<PopupStoreProductPanel*> productPanels;
};

/// A store's button on the HUD.
class PopupStoreOpenBtn : public CommonBtn {
 public:
  explicit PopupStoreOpenBtn(PopupStoreType type) : popupStoreType(type) {}
  void OnClickedBtn() override;

  PopupStoreType popupStoreType;
};

/// A badge that is lit while anything in a store is not owned.
class PopupStoreRedDot : public CommonUI {
 public:
  explicit PopupStoreRedDot(PopupStoreType type) : popupStoreType(type) {}
  void UpdateUI() override;

  PopupStoreType popupStoreType;
  Node* dotObj = nullptr;

 private:
  void Start() override { UpdateUI(); }
};

/// Opens the small seasonal stores, which sell themed furniture and menus.
class PopupStoreMgr : public SceneSingleton<PopupStoreMgr> {
 public:
  /// Does nothing for a store that the catalogue lacks.
  void OpenPopupStore(PopupStoreType type);
  void UpdateMgr() { popupStoreCanvas->UpdateUI(); }

  PopupStoreCanvas* popupStoreCanvas = nullptr;
  std::vector<PopupStoreRedDot*> popupStoreRedDots;

 private:
  void Awake() override { popupStoreCanvas->InitUI(); }
};
