/*
 * Lays out nested groups in two full rounds, widths and then heights. The constructor first builds
 * a tree of passes over the children that take part, going no deeper than a rectangle without a
 * group. In each round Measure works from the leaves up and resizes fitted rectangles, then
 * Arrange goes from the top down, because a nested group needs its own final length before it can
 * share it out.
 */
#include "engine/ui/layout_pass.h"

#include <algorithm>

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

void LayoutPass::Run(RectTransform& root) {
  LayoutPass pass(root);
  for (const Axis axis : {Axis::horizontal, Axis::vertical}) {
    pass.Measure(axis);
    pass.Arrange(axis);
  }
}

LayoutPass::LayoutPass(RectTransform& rect) : rect_(rect), parts_(rect.GetParts()) {
  if (!parts_.layoutGroup) return;
  for (const Node* node : rect.GetNode().Children()) {
    RectTransform* child = node->IsActive() ? RectTransform::Find(*node) : nullptr;
    if (!child) continue;
    const LayoutElement* element = child->GetParts().layoutElement;
    if (element && element->IsIgnored()) continue;
    // With both anchors on one point the span is zero, so sizeDelta_ alone is the child's length.
    child->anchorMin_ = child->anchorMax_ = Anchor::topLeft;
    child->anchorSpan_ = {0, 0};
    children_.push_back(child);
    childPasses_.push_back(LayoutPass(*child));
  }
}

float LayoutPass::Length(const RectTransform& rect, Axis axis) {
  return std::max(Along(rect.CurrentSize(), axis), 0.f);
}

void LayoutPass::Place(RectTransform& child, Axis axis, float start, float length) {
  Along(child.sizeDelta_, axis) = length;
  if (axis == Axis::horizontal) {
    child.anchoredPosition_.x = start + length * child.pivot_.x;
  } else {
    // Y points up: start 10, length 40 and pivot 0.5 give -10 - 20 = -30.
    child.anchoredPosition_.y = -start - length * (1 - child.pivot_.y);
  }
}

void LayoutPass::Measure(Axis axis) {
  for (LayoutPass& child : childPasses_) child.Measure(axis);
  const SizeFitter* fitter = parts_.sizeFitter;
  if (!fitter || !fitter->Fits(axis)) return;
  float length = std::max(ContentLength(axis), Along(fitter->minSize_, axis));
  // Applied last, so the maximum wins over a larger minimum.
  if (const float most = Along(fitter->maxSize_, axis); most > 0) length = std::min(length, most);
  // Content of 300 over an anchor span of 200 stores 100.
  Along(rect_.sizeDelta_, axis) = length - Along(rect_.anchorSpan_, axis);
}

float LayoutPass::ContentLength(Axis axis) const {
  if (const LayoutGroup* group = parts_.layoutGroup) {
    return group->Measure(children_, axis) + Along(group->padding_.Total(), axis);
  }
  if (!parts_.graphic) return 0;
  const float width = axis == Axis::horizontal ? 0 : Length(rect_, Axis::horizontal);
  return Along(parts_.graphic->PreferredSize(width), axis);
}

void LayoutPass::Arrange(Axis axis) {
  if (const LayoutGroup* group = parts_.layoutGroup) {
    group->Arrange(children_, axis, Length(rect_, axis) - Along(group->padding_.Total(), axis));
  }
  for (LayoutPass& child : childPasses_) child.Arrange(axis);
  rect_.layoutDirty_ = false;
  rect_.laidOutSize_ = rect_.CurrentSize();
}
