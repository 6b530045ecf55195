#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/singleton.h"

namespace platform {

/// The install-attribution service: events by token, and ad revenue. They go to the journal; the
/// app's token and secret never do.
class Attribution : public Singleton<Attribution> {
 public:
  static constexpr const char* kService = "attribution";
  /// The service's name for the ad mediation as a source of revenue.
  static constexpr const char* kAdMediationSource = "house_mediation";

  enum class Environment { sandbox, production };
  enum class LogLevel { info, error };

  struct Config {
    std::string appToken;
    Environment environment = Environment::production;
    LogLevel logLevel = LogLevel::error;
    bool sendInBackground = false;
    bool eventBuffering = false;
    bool launchDeferredDeepLink = true;
    std::optional<std::array<int64_t, 5>> appSecret;
  };

  struct AdRevenue {
    std::string source;
    double amount = 0;
    std::string currency;
    std::string network;
    std::string adUnit;
    std::string placement;
  };

  void Start(const Config& config);
  void TrackEvent(const std::string& token);
  void TrackAdRevenue(const AdRevenue& revenue);
};

}  // namespace platform
