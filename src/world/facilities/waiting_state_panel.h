#pragma once

#include "engine/scene/component.h"

class Label;

/// The sign that counts the customers in the wait line.
class WaitingStatePanel : public Component {
 public:
  void InitPanel() { SetWaitingListCount(0); }
  void SetWaitingListCount(int count);

  Label* waitCountText = nullptr;
};
