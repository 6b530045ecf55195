/*
 * Measures and places the children of lines and grids, one axis at a time. Measure tells what
 * length the children need, and Arrange divides the room it is given, handing each child a start
 * and a size through Place, which adds the padding. Lines share spare room by weight, while grids
 * give every child the same cell. The setters only store a value and mark the layout dirty.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/ui/layout_pass.h"

namespace {

float WeightOf(const RectTransform& child) {
  const LayoutElement* element = child.GetParts().layoutElement;
  return element ? element->Weight() : 0;
}

/// The length of `count` things and the gaps between them.
float WithGaps(float lengths, int count, float gap) {
  // Three things of 50 with gaps of 10 take 150 + 20 = 170. The limit keeps an empty group from
  // getting a negative gap.
  return lengths + gap * static_cast<float>(std::max(count - 1, 0));
}

}  // namespace

LayoutGroup& LayoutGroup::SetAlign(Vec2 point) {
  align_ = point;
  RectTr().MarkLayoutDirty();
  return *this;
}

LayoutGroup& LayoutGroup::SetPadding(Padding padding) {
  padding_ = padding;
  RectTr().MarkLayoutDirty();
  return *this;
}

LayoutGroup& LayoutGroup::SetSpacing(Vec2 spacing) {
  spacing_ = spacing;
  RectTr().MarkLayoutDirty();
  return *this;
}

LayoutGroup& LayoutGroup::StretchChildren(bool stretch) {
  stretch_ = stretch;
  RectTr().MarkLayoutDirty();
  return *this;
}

float LayoutGroup::Length(const RectTransform& child, Axis axis) {
  return LayoutPass::Length(child, axis);
}

float LayoutGroup::Aligned(Axis axis, float spare) const {
  // Vertical starts count from the top but `align_.y` from the bottom, so it is turned round: with
  // 40 to spare, 0.25 starts 30 below the top.
  return spare * (axis == Axis::horizontal ? align_.x : 1 - align_.y);
}

void LayoutGroup::Place(RectTransform& child, Axis axis, float start, float size) const {
  const float padding = axis == Axis::horizontal ? padding_.left : padding_.top;
  LayoutPass::Place(child, axis, padding + start, std::max(size, 0.f));
}

float LineLayout::Need(const RectTransform& child, Axis axis) const {
  // A length that this group handed out must not count, or the group could never shrink again.
  const bool handedOut = axis == axis_ ? WeightOf(child) > 0 : stretch_;
  // A fitter on the child sets the length by its content, so that length counts even where the
  // group hands out lengths.
  const SizeFitter* fitter = child.GetParts().sizeFitter;
  return !handedOut || (fitter && fitter->Fits(axis)) ? Length(child, axis) : 0;
}

float LineLayout::Measure(const Children& children, Axis axis) const {
  float sum = 0;
  float longest = 0;
  for (const RectTransform* child : children) {
    sum += Need(*child, axis);
    longest = std::max(longest, Need(*child, axis));
  }
  if (axis != axis_) return longest;
  return WithGaps(sum, static_cast<int>(children.size()), Along(spacing_, axis));
}

void LineLayout::Arrange(const Children& children, Axis axis, float room) const {
  if (axis != axis_) {
    for (RectTransform* child : children) {
      // Across the line each child is aligned by itself, and a stretched one has nothing left to
      // align.
      const float length = stretch_ ? room : Length(*child, axis);
      Place(*child, axis, Aligned(axis, room - length), length);
    }
    return;
  }

  float weights = 0;
  for (const RectTransform* child : children) weights += WeightOf(*child);
  // With room for 300, gaps of 10, a fixed child of 100 and two flexible ones of weight 1 and 3
  // that need nothing, 180 is spare, and they get 45 and 135.
  const float spare = room - Measure(children, axis);
  // Weighted children use up all the spare room, so there is nothing to align.
  float start = weights > 0 ? 0 : Aligned(axis, spare);
  for (RectTransform* child : children) {
    const float share = weights > 0 ? spare * WeightOf(*child) / weights : 0;
    // Spare room is negative when the children do not fit. Weighted ones then shrink, at most to
    // zero, and the others keep their length.
    const float length = std::max(Need(*child, axis) + share, 0.f);
    Place(*child, axis, start, length);
    start += length + Along(spacing_, axis);
  }
}

int GridLayout::Columns() const {
  if (columns_ > 0) return columns_;
  constexpr float kRoundingSlack = 0.01f;
  constexpr float kMostColumns = 1000;
  const float room = Length(RectTr(), Axis::horizontal) - GetPadding().Total().x + kRoundingSlack;
  // A row has one gap fewer than cells, so one gap is added before dividing: 320 of room with
  // cells of 100 and gaps of 10 gives 330 / 110 = 3. The slack saves the third column when the
  // room is a hair short.
  const float fitting = (room + spacing_.x) / std::max(cellSize_.x + spacing_.x, 1.f);
  // Limited before the cast, because a float too large for an int has no defined result.
  return fitting > 1 ? static_cast<int>(std::min(fitting, kMostColumns)) : 1;
}

float GridLayout::Extent(int count, Axis axis) const {
  const int columns = Columns();
  // Rounds up, so that a last row that is partly filled counts: 7 children in 3 columns need 3
  // rows.
  const int cells = axis == Axis::horizontal ? columns : (count + columns - 1) / columns;
  return WithGaps(static_cast<float>(cells) * Along(cellSize_, axis), cells, Along(spacing_, axis));
}

float GridLayout::Measure(const Children& children, Axis axis) const {
  return Extent(static_cast<int>(children.size()), axis);
}

void GridLayout::Arrange(const Children& children, Axis axis, float room) const {
  const int columns = Columns();
  const float start = Aligned(axis, room - Measure(children, axis));
  const float step = Along(cellSize_ + spacing_, axis);
  for (int index = 0; RectTransform * child : children) {
    // Fills row by row: index 7 in 3 columns lands in column 1 of row 2, both counted from 0.
    const int cell = axis == Axis::horizontal ? index % columns : index / columns;
    Place(*child, axis, start + step * static_cast<float>(cell), Along(cellSize_, axis));
    ++index;
  }
}

LayoutElement& LayoutElement::Ignore(bool ignore) {
  ignored_ = ignore;
  RectTr().MarkLayoutDirty();
  return *this;
}

LayoutElement& LayoutElement::Flexible(float weight) {
  // A negative weight would upset the sum that the shares are divided by. Zero makes the child
  // fixed.
  weight_ = std::max(weight, 0.f);
  RectTr().MarkLayoutDirty();
  return *this;
}

bool SizeFitter::Fits(Axis axis) const {
  return fit_ == Fit::both || fit_ == (axis == Axis::horizontal ? Fit::width : Fit::height);
}
