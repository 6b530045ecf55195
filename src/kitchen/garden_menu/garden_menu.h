#pragma once

#include "core/ui/common_ui.h"
#include "engine/scene/pool.h"
#include "engine/scene/scene_singleton.h"
#include "kitchen/info_window.h"
#include "kitchen/recipes/recipe_slot.h"

class Image;
class Label;
class MatchGameOpenBtn;

/// Opens a coffee's recipe or, for one that is obtained elsewhere, goes there.
class GardenMakeBtn : public CommonBtn {
 public:
  void SetData(const MenuData& menu, const RecipeData& recipe);
  void OnClickedBtn() override;

  Node* normalPanel = nullptr;
  Node* eventPanel = nullptr;
  Image* eventImg = nullptr;

 private:
  const MenuData* menuData = nullptr;
  const RecipeData* recipeData = nullptr;
};

/// One coffee of the garden menu.
class GardenRecipeDisplayPanel : public RecipeDisplayPanel {
 public:
  void SetRecipeData(const RecipeData* recipe) override;
  void UpdatePanel() override;
  void OnClicked() override;

  Label* nameText = nullptr;
  /// Covers a menu that is not made yet.
  Node* unlockedPanel = nullptr;
  Image* acquisitionIconImg = nullptr;
  GardenMakeBtn* gardenMakeBtn = nullptr;
};

/// The list of coffees: the made ones from the newest down, then the rest.
class GardenMenuCanvas : public InfoWindow {
 public:
  void OpenCanvas();
  void UpdateCanvas();
  void OnClickedPuzzleBtn();

  Pool<GardenRecipeDisplayPanel> recipePanels;
  MatchGameOpenBtn* openBtn = nullptr;
};

/// The way into the garden menu.
class GardenMenuMgr : public SceneSingleton<GardenMenuMgr> {
 public:
  void OpenGardenMenu() { menuCanvas->OpenCanvas(); }
  void UpdateMgr() { menuCanvas->UpdateCanvas(); }

  GardenMenuCanvas* menuCanvas = nullptr;

 private:
  void Awake() override { menuCanvas->InitCanvas(); }
};

/// Makes the button on its node open the garden menu.
class GardenMenuOpenBtn : public CommonBtn {
 public:
  void OnClickedBtn() override;
};

/// For builders: the manager, its window and the garden's button.
void BuildGardenMenu(Node& scene);
