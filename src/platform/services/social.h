#pragma once

#include "engine/scene/singleton.h"

namespace platform {

/// The social network's app reporting. What it is told goes to the journal.
class Social : public Singleton<Social> {
 public:
  static constexpr const char* kService = "social";

  void Init(Action onInitialized);
  void ActivateApp();
  void SetAdvertiserTrackingEnabled(bool enabled);

  /// There is nothing to set up on the desktop; a test clears it to play a slow start.
  bool isInitialized = true;
};

}  // namespace platform
