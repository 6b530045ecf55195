/*
 * Journals both steps of the rating flow and posts their scripted outcomes.
 */
#include "platform/services/store_review.h"

#include "engine/scene/runtime.h"
#include "platform/journal.h"

namespace platform {

void StoreReview::RequestReviewFlow(Callback<ReviewError, ReviewInfo> onComplete) {
  // Numbers start at 1, and the launch journals the number it is handed, which ties the two
  // entries together.
  const ReviewInfo info{++requestCount_};
  Journal::Instance().Record(kService, "request", {{"request", info.requestNumber}});
  // The scripted outcome is copied now; changing it later does not affect this answer.
  Runtime::Current().Post(std::bind_front(std::move(onComplete), scriptedRequestError, info));
}

void StoreReview::LaunchReviewFlow(ReviewInfo info, Callback<ReviewError> onComplete) {
  Journal::Instance().Record(kService, "launch", {{"request", info.requestNumber}});
  Runtime::Current().Post(std::bind_front(std::move(onComplete), scriptedLaunchError));
}

}  // namespace platform
