#pragma once

#include <vector>

#include "engine/scene/scenes.h"

/// Copies of one template that are hidden when done with and used again, never destroyed. `T` is
/// a component on the template's top node. A builder sets it up: `mgr.bubbles = {parent, Build}`.
template <class T>
class Pool {
 public:
  Pool() = default;
  Pool(Node& parent, Template<T> builder) : parent_(&parent), builder_(std::move(builder)) {}

  /// The first hidden copy, or else a new one. Either way it is active on return.
  T& Take() {
    for (T* copy : copies_) {
      if (copy->IsActive()) continue;
      copy->SetActive(true);
      return *copy;
    }
    T& copy = Grow();
    copy.SetActive(true);
    return copy;
  }

  /// Shows the first `count` copies and hides the rest, for a list with one row per item.
  void Show(size_t count) {
    while (copies_.size() < count) Grow();
    for (size_t i = 0; i < copies_.size(); ++i) copies_[i]->SetActive(i < count);
  }

  void HideAll() { Show(0); }

  /// Every copy made so far, oldest first.
  const std::vector<T*>& All() const { return copies_; }
  T& operator[](size_t index) const { return *copies_[index]; }

 private:
  T& Grow() { return *copies_.emplace_back(&Instantiate(builder_, *parent_)); }

  Node* parent_ = nullptr;
  Template<T> builder_;
  std::vector<T*> copies_;
};
