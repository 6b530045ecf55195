/*
 * Asks for the store's rating dialog in two steps, each begun by the callback before it: Show
 * requests a flow, OnRequested launches it with the info received, and OnLaunched logs the end.
 * Failures are logged as information, so the App does not pass them to the crash log.
 */
#include "framework/core/inapp_review.h"

#include "framework/analytics/analytics_sender.h"
#include "platform/services/store_review.h"

namespace Quillbark::Core::InappReview {
namespace {

using platform::ReviewError;
using platform::StoreReview;

void OnLaunched(ReviewError error) {
  Log::Info("Review - LaunchReviewFlow - complete");
  if (error == ReviewError::ErrorLaunchingFlow) {
    Log::Info("Review - LaunchReviewFlow - ErrorLaunchingFlow");
  }
}

void OnRequested(ReviewError error, platform::ReviewInfo info) {
  Log::Info("Review - Complete");
  if (error != ReviewError::NoError) return Log::Info("Review - ErrorCode : ${}", error);
  Log::Info("Review - LaunchReviewFlow");
  StoreReview::Instance().LaunchReviewFlow(info, OnLaunched);
}

}  // namespace

void Show() {
  // Sent before the request, so it counts attempts and not dialogs shown.
  AnalyticsV2::AnalyticsSender::CustomEvent().Send("prompt_ratings");
  Log::Info("Review - Request");
  StoreReview::Instance().RequestReviewFlow(OnRequested);
  Log::Info("Review - Wait");
}

}  // namespace Quillbark::Core::InappReview
