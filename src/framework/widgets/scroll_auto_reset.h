#pragma once

#include "engine/ui/scroll_view.h"

/// Takes the vertical scroll view on its node back to the top whenever it is shown.
class ScrollAutoReset : public Component {
 private:
  void Awake() override { scrollRect = GetNode().Get<ScrollView>(); }

  void OnEnable() override {
    if (scrollRect) scrollRect->SetOffset(0);
  }

  Handle<ScrollView> scrollRect;
};
