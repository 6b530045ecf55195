#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class Image;
class Label;
struct MenuData;
struct UserMenuState;

/// A part of a screen that shows one menu and the player's state of it.
class MenuPart : public Component {
 public:
  virtual void SetMenuData(const MenuData& menu, UserMenuState& state) {
    menuData = &menu;
    userMenuState = &state;
  }
  void ActivePanel(bool active) { SetActive(active); }

 protected:
  const MenuData* menuData = nullptr;
  UserMenuState* userMenuState = nullptr;
};

/// A made menu on a recipe slot, with a badge when it has earned a level.
class MenuPanel : public MenuPart {
 public:
  void SetMenuData(const MenuData& menu, UserMenuState& state) override;
  void UpdatePanel();
  void OnClickedPanel();

  Image* thumImg = nullptr;
  Node* ableToLvUpRedDotObj = nullptr;
};

/// An owned menu's orders and price, and its next price once that is earned.
class MenuValuePanel : public MenuPart {
 public:
  void SetMenuData(const MenuData& menu, UserMenuState& state) override;
  void UpdatePanel();
  void PlayValueEffect();

  Label* priceText = nullptr;
  Label* pointText = nullptr;
};

/// The level that an owned menu reaches next.
class MenuLevelPanel : public MenuPart {
 public:
  void UpdatePanel();

  Label* lvText = nullptr;
};

/// A menu's follow points as a bare number.
class MenuFollowPanel : public Component {
 public:
  void SetMenuData(const MenuData& menu);

  Label* followText = nullptr;
};

/// The words of one line in a menu's window.
struct MenuEffectInfo {
  std::string title;
  std::string contents;
};

/// One line of a list of facts.
class MenuEffectInfoPanel : public Component {
 public:
  void SetEffectInfo(const MenuEffectInfo& info);

  Label* titleText = nullptr;
  Label* contentsText = nullptr;
};

/// The facts that a menu's window lists: its follow points.
class MenuEffectInfoContainer : public Component {
 public:
  void SetMenuData(const MenuData& menu, const UserMenuState& state);

  std::vector<MenuEffectInfoPanel*> effectInfoPanels;

 protected:
  virtual std::vector<MenuEffectInfo> Describe(const MenuData& menu,
                                               const UserMenuState& state) const;
};

/// The short window's facts, which also name the price.
class MenuSimpleInfoContainer : public MenuEffectInfoContainer {
 private:
  std::vector<MenuEffectInfo> Describe(const MenuData& menu,
                                       const UserMenuState& state) const override;
};
