#pragma once

#include "engine/base/named_enum.h"
#include "engine/scene/singleton.h"

namespace platform {

NAMED_ENUM(ReviewError, NoError, ErrorRequestingFlow, ErrorLaunchingFlow, StoreNotFound);

/// The store's leave to show its rating dialog once.
struct ReviewInfo {
  int requestNumber = 0;
};

/// The store's rating flow. The desktop has no store, so both steps only go to the journal.
class StoreReview : public Singleton<StoreReview> {
 public:
  static constexpr const char* kService = "review";

  void RequestReviewFlow(Callback<ReviewError, ReviewInfo> onComplete);
  void LaunchReviewFlow(ReviewInfo info, Callback<ReviewError> onComplete);

  // How the two steps end. For tests.
  ReviewError scriptedRequestError = ReviewError::NoError;
  ReviewError scriptedLaunchError = ReviewError::NoError;

 private:
  int requestCount_ = 0;
};

}  // namespace platform
