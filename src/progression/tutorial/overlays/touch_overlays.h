#pragma once

#include "engine/scene/pool.h"
#include "progression/tutorial/overlays/tutorial_data.h"
#include "progression/tutorial/tutorial_canvas.h"

class Graphic;
class Label;
class MatchGameItemFocus;

// No tap gets through these. The overlay's own button lies over the highlighted control, and the
// step does what that control would have done.

/// Dims the screen and waits for a tap on its highlight.
class HighlightTutorialCanvas : public TutorialCanvas {
 public:
  using TutorialCanvas::TutorialCanvas;

  void StartTouch(Action callback);
  void TouchBtn();

  Graphic* bgImg = nullptr;
  TutorialHighlight* highlight = nullptr;

 private:
  Action endCallback;
};

/// Its highlight is a hole.
class TouchTutorialCanvas : public HighlightTutorialCanvas {
 public:
  static constexpr auto kKind = TutorialCanvasType::touch;
  TouchTutorialCanvas() : HighlightTutorialCanvas(kKind) {}

  void SetData(const TutorialTouchData& data);
};

/// Its highlight is a captioned panel that hides the real one.
class TouchFreePanelTutorialCanvas : public HighlightTutorialCanvas {
 public:
  static constexpr auto kKind = TutorialCanvasType::touch_free_panel;
  TouchFreePanelTutorialCanvas() : HighlightTutorialCanvas(kKind) {}

  void SetData(const TutorialTouchFreePanelData& data);

  Label* infoText = nullptr;
};

/// Swallows every touch while the game plays by itself.
class BlockTouchTutorialCanvas : public TutorialCanvas {
 public:
  static constexpr auto kKind = TutorialCanvasType::block_touch;
  BlockTouchTutorialCanvas() : TutorialCanvas(kKind) {}

  void SetData(const BlockTouchData& data);
  void StartBlockTouch() { ActiveCanvas(true); }
  void EndBlockTouch() { ActiveCanvas(false); }

  Graphic* bgImg = nullptr;
};

/// Marks a group of puzzle pieces, and calls back at a tap on any of them.
class TouchMatchGameItemtutorialCanvas : public TutorialCanvas {
 public:
  static constexpr auto kKind = TutorialCanvasType::touch_match_game_item;
  TouchMatchGameItemtutorialCanvas() : TutorialCanvas(kKind) {}

  void SetData(TouchMatchGameItemTutorialData piece) { data = piece; }
  void StartTouch(Action callback);
  void OnClickedItem() { endCallback(); }
  void EndTouch();

  Pool<MatchGameItemFocus> focusPool;
  TutorialHighlight* highlight = nullptr;

 private:
  TouchMatchGameItemTutorialData data;
  Action endCallback;
};
