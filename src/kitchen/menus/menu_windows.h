#pragma once

#include "engine/base/math.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene_singleton.h"
#include "kitchen/info_window.h"
#include "kitchen/menus/menu_panels.h"
#include "shop/prices/price_data.h"

class MenuInfoCanvas;
struct MenuLvUpInfo;

/// Null at the top level.
const MenuLvUpInfo* NextLevelOf(const UserMenuState& state);

/// Raises a menu's level for gold, once it has been ordered often enough.
class MenuLvUpBtn : public MenuPart {
 public:
  void InitBtn(MenuInfoCanvas& canvas);
  void UpdatePanel();
  void ClickBtn();

  Label* priceText = nullptr;
  Image* bgImg = nullptr;
  Node* pricePanel = nullptr;
  Node* maxPanel = nullptr;
  Sprite activeBgSprite;
  Sprite inactiveBgSprite;

 private:
  MenuInfoCanvas* menuInfoCanvas = nullptr;
  PriceData priceData;
  bool ableToLvUp = false;
};

/// What both menu windows show: the name, the picture, a line about it and a list of facts.
class MenuCanvas : public InfoWindow {
 public:
  Label* nameText = nullptr;
  Label* infoText = nullptr;
  Image* menuImg = nullptr;
  MenuEffectInfoContainer* effectInfoContainer = nullptr;

 protected:
  void ShowMenu(const MenuData& menu, UserMenuState& state, Action onClosed);

  const MenuData* menuData = nullptr;
  UserMenuState* userMenuState = nullptr;
};

/// A menu's level, its orders towards the next, its price and the button that levels it.
class MenuInfoCanvas : public MenuCanvas {
 public:
  void InitCanvas() override;
  void OpenMenuInfo(const MenuData& menu, UserMenuState& state, Action onClosed);
  void UpdateCanvas();

  MenuValuePanel* valuePanel = nullptr;
  MenuLvUpBtn* lvUpBtn = nullptr;
  Label* pointStateText = nullptr;
  Image* stateBarImg = nullptr;
  Label* lvText = nullptr;
  Color unownedTint;
};

/// Presents a menu that is for sale.
class MenuSimpleCanvas : public MenuCanvas {
 public:
  void OpenMenuSimpleInfo(const MenuData& menu, UserMenuState& state, Action onClosed) {
    ShowMenu(menu, state, std::move(onClosed));
  }
};

/// The way into the two menu windows. Their callbacks run when the player closes them.
class MenuInfoMgr : public SceneSingleton<MenuInfoMgr> {
 public:
  void OpenMenu(const MenuData& menu, Action onClosed = {});
  void OpenMenuSimple(const MenuData& menu, Action onClosed = {});
  void UpdateGame() { menuInfoCanvas->UpdateCanvas(); }

  MenuInfoCanvas* menuInfoCanvas = nullptr;
  MenuSimpleCanvas* menuSimpleCanvas = nullptr;

 private:
  void Awake() override;
};
