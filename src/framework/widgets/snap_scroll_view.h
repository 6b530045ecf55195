#pragma once

#include <optional>
#include <vector>

#include "engine/base/curve.h"
#include "engine/ui/scroll_view.h"

class HorizontalLayout;

namespace Quillbark::UI {

/// Pages side by side that come to rest on the nearest one. Pad the content so that its first and
/// last page can be centred. Call `Init`, and `ResetItemNormals` whenever the content has changed.
class SnapScrollView : public ScrollView {
 public:
  SnapScrollView() : ScrollView(Axis::horizontal) { wheelStep = 0; }

  /// Measures a page. Only the first call counts.
  void Init();
  /// Works out where each page rests.
  void ResetItemNormals();
  /// Ignores a page that does not exist.
  void GoItemPos(int itemIndex, bool immediate = true);

  bool IsInited() const { return inited_; }
  int ItemIndex() const { return itemIndex_; }
  int TotalItemCount() const { return static_cast<int>(_itemNormlas.size()); }

  void OnPotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  Signal<> OnBeginScrollEvent;
  /// A snap has ended.
  Signal<> OnEndedScrollEvent;
  Signal<int> OnChangeItemIndexEvent;

  bool DragLock = false;
  /// Null for pages that touch.
  Handle<HorizontalLayout> HLG_Contents;
  Handle<RectTransform> RTF_Item;
  Curve _curve = Curve::EaseInOut(0, 0, 1, 1);
  /// Pixels a second down to which it coasts, and below which a released drag does not.
  float _snapLimitVelocity = 300;
  float _snapThreshold = 10;
  /// Seconds.
  float _snapLimitDuration = 0.2f;

 private:
  void OnValueChanged();
  void SetItemIndex(int index);
  void Place(float position);
  void StartSnap();
  Routine Snap();
  Routine MoveToPage(int itemIndex);

  bool inited_ = false;
  int itemIndex_ = 0;
  float _itemWidth = 0;
  float _spacing = 0;
  float _padding = 0;
  /// The normalized position of each page.
  std::vector<float> _itemNormlas;
  RoutineHandle _coSnap;
  /// The offset that this class set last. Its own moves are reported too, and must start no snap.
  std::optional<float> placedAt_;
};

}  // namespace Quillbark::UI
