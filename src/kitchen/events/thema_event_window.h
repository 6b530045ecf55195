#pragma once

#include "core/ui/common_ui.h"
#include "engine/scene/pool.h"
#include "kitchen/events/thema_event_type.h"
#include "kitchen/info_window.h"

class Image;
class IngredientInventoryPanel;
class Label;
class ScrollView;
class ThemaEventSlotPanel;
struct ThemaEventData;

/// The player's stock of each ingredient of an event's puzzle.
class ThemaEventIngredientMainPanel : public Component {
 public:
  void SetThemaEvent(const ThemaEventData& event);
  void UpdatePanel();

  Pool<IngredientInventoryPanel> ingredientInventoryPanels;
};

/// Enters an event's puzzle, which leads back to where the player came from.
class ThemaEventPuzzleBtn : public CommonBtn {
 public:
  void SetThemaEventData(const ThemaEventData& event);
  void OnClickedBtn() override;

  Image* iconImg = nullptr;

 private:
  const ThemaEventData* themaEventData = nullptr;
};

/// An event's row of prizes. Claimed ones go to the end when the window next opens.
class ThemaEventCanvas : public InfoWindow {
 public:
  void OpenThemaEvent(ThemaEventType type);
  void UpdateCanvas();
  void OnClickedClose() override;
  void OnClickedInfo();

  Label* eventText = nullptr;
  ThemaEventIngredientMainPanel* mainPanel = nullptr;
  Pool<ThemaEventSlotPanel> themaEventSlotPanels;
  ScrollView* scrollView = nullptr;
  ThemaEventPuzzleBtn* puzzleBtn = nullptr;
  Image* bgImg = nullptr;
  Image* contentsBgImg = nullptr;

 private:
  void SetEventData(const ThemaEventData& event);

  const ThemaEventData* themaEventData = nullptr;
};
