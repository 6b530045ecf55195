/*
 * Journals what the app reports, and confirms initialization through a posted task.
 */
#include "platform/services/social.h"

#include "engine/scene/runtime.h"
#include "platform/journal.h"

namespace platform {

void Social::Init(Action onInitialized) {
  Runtime::Current().Post([this, onInitialized = std::move(onInitialized)] {
    // Set before the callback runs, so the callback already finds the service initialized.
    isInitialized = true;
    onInitialized();
  });
}

void Social::ActivateApp() { Journal::Instance().Record(kService, "activate_app"); }

void Social::SetAdvertiserTrackingEnabled(bool enabled) {
  Journal::Instance().Record(kService, "advertiser_tracking", {{"enabled", int64_t{enabled}}});
}

}  // namespace platform
