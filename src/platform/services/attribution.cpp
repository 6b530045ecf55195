/*
 * Turns attribution calls into journal entries, one for each call, and keeps no state between
 * them.
 */
#include "platform/services/attribution.h"

#include "platform/journal.h"

namespace platform {

// The secret is reduced to whether it is present, written as 1 or 0, so its numbers stay out of
// the entry.
void Attribution::Start(const Config& config) {
  Journal::Instance().Record(
      kService, "start",
      {{"environment", config.environment == Environment::sandbox ? "sandbox" : "production"},
       {"log_level", config.logLevel == LogLevel::info ? "info" : "error"},
       {"has_secret", int64_t{config.appSecret.has_value()}}});
}

void Attribution::TrackEvent(const std::string& token) {
  Journal::Instance().Record(kService, "event", {{"token", token}});
}

// Amount and currency are written as given, with no conversion.
void Attribution::TrackAdRevenue(const AdRevenue& revenue) {
  Journal::Instance().Record(kService, "ad_revenue",
                             {{"source", revenue.source},
                              {"amount", revenue.amount},
                              {"currency", revenue.currency},
                              {"network", revenue.network},
                              {"ad_unit", revenue.adUnit},
                              {"placement", revenue.placement}});
}

}  // namespace platform
