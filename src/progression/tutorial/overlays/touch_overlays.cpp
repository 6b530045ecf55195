/*
 * Fills the touch overlays from a step's data and reports taps back to the step. SetData comes
 * before StartTouch, which takes the callback. The highlight overlays close at the first tap and
 * use the callback up, while the puzzle overlay stays open until the step calls EndTouch.
 */
#include "progression/tutorial/overlays/touch_overlays.h"

#include "core/sound/sound_mgr.h"
#include "core/text/text_loader.h"
#include "engine/graphics/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_queries.h"
#include "kitchen/puzzle/field_mgr.h"
#include "kitchen/puzzle/item.h"
#include "kitchen/puzzle/item_focus.h"
#include "kitchen/puzzle/item_mgr.h"
#include "kitchen/puzzle/match_game_mgr.h"

void HighlightTutorialCanvas::StartTouch(Action callback) {
  endCallback = std::move(callback);
  ActiveCanvas(true);
}

void HighlightTutorialCanvas::TouchBtn() {
  PlayClick();
  // Closes first, so that the callback may open this same overlay for the next step.
  ActiveCanvas(false);
  endCallback.Take()();
}

void TouchTutorialCanvas::SetData(const TutorialTouchData& data) {
  bgImg->color = data.bgColor;
  highlight->SetShape(data.maskSprite, data.pixelPerUnit);
  highlight->Show(data.targetTr, data.size, true);
}

void TouchFreePanelTutorialCanvas::SetData(const TutorialTouchFreePanelData& data) {
  bgImg->color = data.bgColor;
  infoText->SetText(Localized(data.infoTextKey));
  highlight->SetShape(data.panelBgSprite, data.pixelPerUnit);
  highlight->Show(data.targetTr, {0, 0}, true);
}

void BlockTouchTutorialCanvas::SetData(const BlockTouchData& data) { bgImg->color = data.bgColor; }

void TouchMatchGameItemtutorialCanvas::StartTouch(Action callback) {
  endCallback = std::move(callback);
  ActiveCanvas(true);
  MatchGameMgr& puzzle = *MatchGameMgr::Instance();
  Item* piece = puzzle.itemMgr->ItemAt({data.x, data.y});
  if (!piece) return;

  highlight->Show(piece->GetNode(), {0, 0}, true);
  // Has to come before the loop, which marks whatever matchedSquares then holds.
  piece->CheckMatches();
  // Each marker covers its cell as the camera shows it, and no more: a tablet shows cells smaller.
  const Vec2 cell = puzzle.fieldMgr->squares.front()->size;
  // The length of the matrix's x axis is the number of pixels in a world unit: at 100, a cell of
  // 1.2 gets a marker of 120.
  const Vec2 side = cell * glm::length(Camera::MainWorldToScreen().xAxis);
  for (const Item* matched : puzzle.matchedSquares) {
    MatchGameItemFocus& marker = focusPool.Take();
    marker.SetOnClickedEvent([this] { OnClickedItem(); });
    marker.GetNode().SetPosition(ScreenRectOf(matched->GetNode()).Center());
    RectTransform::Of(marker.GetNode()).SetSizeDelta(side);
  }
}

// Hidden markers return to the pool for the next StartTouch.
void TouchMatchGameItemtutorialCanvas::EndTouch() {
  focusPool.HideAll();
  ActiveCanvas(false);
}
