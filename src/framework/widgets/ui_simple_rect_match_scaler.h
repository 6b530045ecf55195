#pragma once

#include "engine/scene/component.h"

namespace Quillbark::UI {

/// Scales its rectangle, once at the start, to its parent's width or height.
class UISimpleRectMatchScaler : public Component {
 public:
  /// `Expand` matches the side that sticks out further.
  enum class EMatchMode { Width, Height, Expand };

  explicit UISimpleRectMatchScaler(EMatchMode matchMode = EMatchMode::Expand)
      : _matchMode(matchMode) {}

 private:
  void Start() override;

  EMatchMode _matchMode;
};

}  // namespace Quillbark::UI
