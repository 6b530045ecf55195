#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/tween.h"
#include "engine/ui/pointer_handlers.h"

class Label;
class ScrollView;

/// One row of the picker.
class AgeSlotCellView : public Component {
 public:
  void SetData(const std::string& text);

  Label* ageText = nullptr;
  std::string value;
};

/// A looping picker on the node of its scroll view, five rows high. It always comes to rest with a
/// row under the marker in the middle. A few row views take turns to show all the rows.
class AgeSlotController : public Component, public WheelHandler {
 public:
  static constexpr float kRowHeight = 100;
  static constexpr int kRowsShown = 5;
  static constexpr int kMarkerRow = 2;

  void InitCtr();
  /// Puts the first row under the marker.
  void Reload(std::vector<std::string> rows);
  void UpIndex() { Step(-1); }
  void DownIndex() { Step(1); }
  /// The index of the row under the marker. A picker that is still coasting stops there.
  int Choose();

  std::vector<std::string> dataList;
  /// Unbounded: its offset goes on growing round the loop.
  ScrollView* scrollRect = nullptr;
  /// Children of the view's content, one more than the window shows.
  std::vector<AgeSlotCellView*> cellViews;
  Ease snapTweenType = Ease::OutQuad;
  float snapTweenTime = 0.15f;
  /// The row at the top of the window.
  int curIdx = 0;

 private:
  void LateUpdate() override;
  void OnWheel(float notches) override;
  void OnBeginDrag();

  int Wrap(int row) const;
  void Step(int rows);
  void Snap();
  void JumpTo(int index);
  void PlaceCells();

  /// A drag has ended, and the picker has yet to settle.
  bool startBegine = false;
};
