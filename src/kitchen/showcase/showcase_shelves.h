#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"

class BakeryDisplayPanel;
struct RecipeData;

/// One shelf of slots.
class BakeryDisplayGroupPanel : public Component {
 public:
  /// Slots past the end of `recipes` stay empty.
  void SetRecipeDatas(std::span<const RecipeData* const> recipes);
  void UpdatePanel();

  std::vector<BakeryDisplayPanel*> displayPanels;
};

/// All the shelves: first the recipes that wait, then the made menus from the newest down, then
/// the locked ones.
class ShowcaseMainPanel : public Component {
 public:
  /// Deals the bread recipes out to the shelves again, and redraws them.
  void UpdatePanel();
  /// Null when no shelf shows that menu.
  BakeryDisplayPanel* GetDisplayPanel(const std::string& menuKey) const;

  std::vector<BakeryDisplayGroupPanel*> groupPanelLists;

 private:
  void SetMenu();
};
