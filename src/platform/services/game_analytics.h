#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/named_enum.h"
#include "engine/scene/singleton.h"

namespace platform {

NAMED_ENUM(ProgressionStatus, start, complete, fail);
NAMED_ENUM(TrackingConsent, not_determined, restricted, denied, authorized);
NAMED_ENUM(ResourceFlow, source, sink);
NAMED_ENUM(AdEventAction, clicked, show, failed_show, reward_received, loaded);
NAMED_ENUM(AdEventType, interstitial, rewarded_video, banner);
NAMED_ENUM(AdEventError, unknown, offline, no_fill, internal_error, invalid_request,
           unable_to_precache);

/// The game-analytics service: progression, design, ad and resource events, which go to the
/// journal, and named timers.
class GameAnalytics : public Singleton<GameAnalytics> {
 public:
  static constexpr const char* kService = "game_analytics";

  struct AdEvent {
    AdEventAction action;
    AdEventType type;
    std::string sdkName;
    std::string placement;
    std::optional<AdEventError> error = std::nullopt;
    std::optional<int64_t> durationSec = std::nullopt;
  };

  void Initialize(const std::string& build);
  /// Where the system wants the player asked before anything is tracked.
  void RequestTrackingAuthorization(Callback<TrackingConsent> onAnswer);
  void SubscribeToAdImpressions();
  void SetCustomDimension01(const std::string& value);

  /// `levels` holds one to three names, the widest first.
  void NewProgressionEvent(ProgressionStatus status, const std::vector<std::string>& levels,
                           std::optional<int> score = std::nullopt);
  void NewDesignEvent(const std::string& name, std::optional<double> value = std::nullopt);
  void NewAdEvent(const AdEvent& event);
  void NewResourceEvent(ResourceFlow flow, const std::string& currency, double amount,
                        const std::string& itemType, const std::string& itemId);

  /// Timers count real time. One that was never started ignores the rest, and stops at 0.
  void StartTimer(const std::string& name);
  void PauseTimer(const std::string& name);
  void ResumeTimer(const std::string& name);
  /// Whole seconds.
  int64_t StopTimer(const std::string& name);

  TrackingConsent scriptedConsent = TrackingConsent::not_determined;

 private:
  struct Timer {
    double countedSec = 0;
    std::optional<double> runningSince;
  };

  std::map<std::string, Timer> timers_;
};

}  // namespace platform
