#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/anchor.h"

class Button;
class Canvas;
class CanvasGroup;
class Graphic;
class LayoutElement;
class LayoutGroup;
class Mask;
class SizeFitter;

/// Gives a node a rectangle, in pixels with y up, tied to its parent's by anchors. At first it
/// covers its parent, and a node without one hands its parent's rectangle on.
///
///     AddRect(window, "Title").At(Anchor::top, {0, -40}).SetSize({600, 90});
///     AddRect(window, "Body").Fill({40, 150, 40, 40});
///     AddRect(window, "Footer").Dock(Edge::bottom, 120);
///
/// The node's own position is the pivot's, and setting it moves the anchored position. On an
/// overlay canvas a world position is a screen point. Every getter settles pending layout first,
/// shown or hidden.
class RectTransform final : public Component, public Placement {
 public:
  /// The enabled UI components on the same node.
  struct Parts {
    Canvas* canvas = nullptr;
    Graphic* graphic = nullptr;
    Button* button = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    Mask* mask = nullptr;
    LayoutGroup* layoutGroup = nullptr;
    LayoutElement* layoutElement = nullptr;
    SizeFitter* sizeFitter = nullptr;
    bool takesDrags = false;
  };

  ~RectTransform() override;

  /// The node's rectangle, added if it has none.
  static RectTransform& Of(Node& node);
  /// Null for a node that has none.
  static RectTransform* Find(const Node& node);

  /// Puts this rectangle's `point` on the same point of the parent, moved by `offset`.
  /// Follow it with a size.
  RectTransform& At(Vec2 point, Vec2 offset = {0, 0});
  /// Covers the parent, less a margin.
  RectTransform& Fill(Padding margin = {});
  /// A strip of the given thickness along one edge of the parent, less a margin.
  RectTransform& Dock(Edge edge, float thickness, Padding margin = {});
  /// A fixed size: an axis that stretched with the parent no longer does.
  RectTransform& SetSize(Vec2 size);
  RectTransform& SetWidth(float width);
  RectTransform& SetHeight(float height);

  /// Adds a component to the same node, to end a chain with.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return GetNode().Add<T>(std::forward<Args>(args)...);
  }

  /// Fractions of the parent. Where they differ, the rectangle stretches with the parent.
  RectTransform& SetAnchors(Vec2 min, Vec2 max);
  /// The fraction of this rectangle that is its position, and that it scales and turns about.
  RectTransform& SetPivot(Vec2 pivot);
  /// From the anchors to the pivot.
  RectTransform& SetAnchoredPosition(Vec2 position);
  /// The size beyond what the anchors span: simply the size, unless it stretches.
  RectTransform& SetSizeDelta(Vec2 sizeDelta);

  Vec2 AnchorMin() const;
  Vec2 AnchorMax() const;
  Vec2 Pivot() const { return pivot_; }
  Vec2 AnchoredPosition() const;
  Vec2 SizeDelta() const;
  Vec2 Size() const;
  /// In the node's own coordinates, so with the pivot at the origin.
  Rect LocalRect() const;
  /// The bounds on the screen, for any kind of canvas.
  Rect ScreenRect() const;

  /// Has this rectangle, and the layout groups that place it, laid out again before the next read
  /// or draw. The toolkit calls it for every change that it knows of.
  void MarkLayoutDirty();
  const Parts& GetParts() const;

 private:
  friend class Canvas;
  friend class LayoutPass;
  friend class UiComponent;

  void OnAttach() override;
  void OnEnable() override;
  void OnDisable() override { OnTreeChanged(); }
  void Settle() override;
  void OnMoved(Vec2 localPosition) override { anchoredPosition_ = localPosition - anchorPoint_; }
  void OnTreeChanged() override;

  /// Runs any pending layout and places the node. The parent must be settled.
  void SettleIn(const Rect& parentRect);
  RectTransform& SetLength(Axis axis, float length);
  void OnPartsChanged();
  /// The nearest one above, through nodes that have none.
  RectTransform* ParentRect() const;
  const RectTransform& Settled() const;

  // As last settled.
  Vec2 CurrentSize() const { return anchorSpan_ + sizeDelta_; }
  Rect CurrentRect() const;

  Vec2 anchorMin_{0, 0};
  Vec2 anchorMax_{1, 1};
  Vec2 pivot_ = Anchor::center;
  Vec2 anchoredPosition_{0, 0};
  Vec2 sizeDelta_{0, 0};

  /// What the anchors come to in the parent's pixels.
  Vec2 anchorPoint_{0, 0};
  Vec2 anchorSpan_{0, 0};
  Vec2 laidOutSize_{0, 0};
  bool layoutDirty_ = true;

  mutable Parts parts_;
  mutable bool partsStale_ = true;
};

/// A new child that has a rectangle.
RectTransform& AddRect(Node& parent, std::string name);
