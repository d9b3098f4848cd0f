#pragma once

#include <cstdint>
#include <set>

#include "platform/os/AsyncOperation.h"

namespace platform::os {

enum class ReviewErrorCode { NoError = 0, ErrorRequestingFlow = 1, ErrorLaunchingFlow = 2, PlayStoreNotFound = 3 };
const char* ToString(ReviewErrorCode code);

// A prepared review flow; single use.
struct ReviewToken {
  std::uint64_t id = 0;
};

// What the store answers, set by the host. PlayStoreNotFound as the request result stands for a
// device without the store (review unavailable).
struct ReviewScript {
  ReviewErrorCode requestResult = ReviewErrorCode::NoError;
  ReviewErrorCode launchResult = ReviewErrorCode::NoError;
  int frames = 1;  // frames each request takes
};

// The current device's in-app review client.
class ReviewClient {
 public:
  static ReviewClient& Current();

  // A token, or the scripted error code.
  AsyncOperation<ReviewToken, ReviewErrorCode> RequestReviewFlow();
  // Success, or the scripted error code; a token that is unknown or already used gives
  // ErrorLaunchingFlow.
  AsyncOperation<bool, ReviewErrorCode> LaunchReviewFlow(ReviewToken token);

  void SetScript(ReviewScript script) { script_ = script; }
  int Requests() const { return requests_; }
  int Launches() const { return launches_; }
  // Flows the player went through (launched with no error).
  int CompletedReviews() const { return completed_; }

 private:
  ReviewScript script_;
  std::set<std::uint64_t> unused_;
  std::uint64_t nextToken_ = 1;
  int requests_ = 0;
  int launches_ = 0;
  int completed_ = 0;
};

}  // namespace platform::os
