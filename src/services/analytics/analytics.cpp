/*
 * Turns the player's retention count into a text parameter, and files tutorial steps under the
 * tutorial funnel.
 */
#include "services/analytics/analytics.h"

#include "core/player/user.h"

AnalyticsHelper::Param AnalyticsHelper::Retention() {
  return {"retetion", std::to_string(User::Instance().GetRetention())};
}

void SendTutorialFunnel(EFunnelAction action, const std::string& step) {
  AnalyticsSender::FunnelEvent().SendFunnelEvent(EFunnelCategory::Tutorial, action, step);
}
