#pragma once

#include <vector>

#include "engine/ui/ui_component.h"

/// Places the shown children that have rectangles, in tree order from the top left. Children keep
/// their own size unless the group stretches them, they are flexible (LayoutElement) or they fit
/// their content (SizeFitter). Layout runs by itself, and only after something changed.
///
///     list.Add<VerticalLayout>(16).SetPadding(24).StretchChildren();
///     list.Add<SizeFitter>(Fit::height);
///     AddRect(list, "Row").SetHeight(120);
class LayoutGroup : public UiComponent {
 public:
  /// Where the children gather when they leave room, as an `Anchor` point.
  LayoutGroup& SetAlign(Vec2 point);
  LayoutGroup& SetPadding(Padding padding);
  LayoutGroup& SetSpacing(Vec2 spacing);
  LayoutGroup& SetSpacing(float spacing) { return SetSpacing({spacing, spacing}); }
  /// Children of a column take its width; those of a row, its height. A grid ignores it.
  LayoutGroup& StretchChildren(bool stretch = true);

  Vec2 Spacing() const { return spacing_; }
  Padding GetPadding() const { return padding_; }

 protected:
  using Children = std::vector<RectTransform*>;

  LayoutGroup(Vec2 spacing, Vec2 align) : spacing_(spacing), align_(align) {}

  /// The room that the children need along an axis, without the padding.
  virtual float Measure(const Children& children, Axis axis) const = 0;
  /// Places the children along an axis, within `room`. Widths are settled before heights.
  virtual void Arrange(const Children& children, Axis axis, float room) const = 0;

  /// A child's length as the layout has it so far.
  static float Length(const RectTransform& child, Axis axis);
  /// Where something starts, from the left or the top, when it leaves `spare` room.
  float Aligned(Axis axis, float spare) const;
  /// Puts a child `start` from the left or top padding.
  void Place(RectTransform& child, Axis axis, float start, float size) const;

  Vec2 spacing_;
  bool stretch_ = false;

 private:
  friend class LayoutPass;

  Vec2 align_;
  Padding padding_;
};

/// A row or a column.
class LineLayout : public LayoutGroup {
 protected:
  LineLayout(Axis axis, float spacing, Vec2 align)
      : LayoutGroup({spacing, spacing}, align), axis_(axis) {}

 private:
  float Measure(const Children& children, Axis axis) const override;
  void Arrange(const Children& children, Axis axis, float room) const override;
  /// What a child needs before spare room is handed out.
  float Need(const RectTransform& child, Axis axis) const;

  Axis axis_;
};

/// Children side by side, left to right.
class HorizontalLayout final : public LineLayout {
 public:
  explicit HorizontalLayout(float spacing = 0, Vec2 align = Anchor::center)
      : LineLayout(Axis::horizontal, spacing, align) {}
};

/// Children one under another.
class VerticalLayout final : public LineLayout {
 public:
  explicit VerticalLayout(float spacing = 0, Vec2 align = Anchor::top)
      : LineLayout(Axis::vertical, spacing, align) {}
};

/// Children in cells of one size, row by row. The block of full rows is aligned; a short last row
/// starts at its left.
class GridLayout final : public LayoutGroup {
 public:
  /// Zero columns: as many as fit the width.
  GridLayout(Vec2 cellSize, Vec2 spacing, int columns = 0, Vec2 align = Anchor::top)
      : LayoutGroup(spacing, align), cellSize_(cellSize), columns_(columns) {}

 private:
  float Measure(const Children& children, Axis axis) const override;
  void Arrange(const Children& children, Axis axis, float room) const override;
  int Columns() const;
  /// The length of the block of cells that this many children take.
  float Extent(int count, Axis axis) const;

  Vec2 cellSize_;
  int columns_;
};

/// Tells the parent's layout group how to treat this child.
class LayoutElement final : public UiComponent {
 public:
  /// The group leaves it alone: for a background or a badge.
  LayoutElement& Ignore(bool ignore = true);
  /// In a row or column it takes this share of the room that the others leave.
  LayoutElement& Flexible(float weight = 1);

  bool IsIgnored() const { return ignored_; }
  float Weight() const { return weight_; }

 private:
  bool ignored_ = false;
  float weight_ = 0;
};

enum class Fit { width, height, both };

/// Sizes its rectangle to its content: the children of its layout group, else its label or image.
/// It grows about its pivot. A label that reaches the largest width wraps.
class SizeFitter final : public UiComponent {
 public:
  /// A side of `maxSize` that is zero sets no limit.
  explicit SizeFitter(Fit fit = Fit::both, Vec2 minSize = {0, 0}, Vec2 maxSize = {0, 0})
      : fit_(fit), minSize_(minSize), maxSize_(maxSize) {}

  bool Fits(Axis axis) const;

 private:
  friend class LayoutPass;

  Fit fit_;
  Vec2 minSize_;
  Vec2 maxSize_;
};
