/*
 * Plays a scripted review in two steps: RequestReviewFlow issues a numbered token and
 * LaunchReviewFlow spends it, each answering through an operation given the script's frame count.
 * The set of unused ids ties the steps together: an id enters on a successful request and leaves
 * at its first launch.
 */
#include "platform/os/ReviewClient.h"

#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Logger.h"
#include "platform/engine/Time.h"

namespace platform::os {

namespace {
DeviceLocal<ReviewClient> current;
}  // namespace

ReviewClient& ReviewClient::Current() {
  return *current;
}

AsyncOperation<ReviewToken, ReviewErrorCode> ReviewClient::RequestReviewFlow() {
  ++requests_;
  const Time& time = CurrentTime();
  if (script_.requestResult != ReviewErrorCode::NoError)
    return AsyncOperation<ReviewToken, ReviewErrorCode>::Fail(time, script_.frames, script_.requestResult);
  // Ids start at 1, so a default ReviewToken, with id 0, is refused at launch. A failed request
  // uses up no id.
  ReviewToken token{nextToken_++};
  unused_.insert(token.id);
  return AsyncOperation<ReviewToken, ReviewErrorCode>::Succeed(time, script_.frames, token);
}

AsyncOperation<bool, ReviewErrorCode> ReviewClient::LaunchReviewFlow(ReviewToken token) {
  ++launches_;
  const Time& time = CurrentTime();
  // erase returns how many ids it removed, so one call both tests and spends the token: the first
  // launch of token 1 gets 1 and goes on, a second gets 0 and fails. The token is spent even when
  // the script then fails the launch, so another try needs a new request.
  if (unused_.erase(token.id) == 0) {
    LogWarning("ReviewClient::LaunchReviewFlow : token " + std::to_string(token.id) + " is unknown or used");
    return AsyncOperation<bool, ReviewErrorCode>::Fail(time, script_.frames, ReviewErrorCode::ErrorLaunchingFlow);
  }
  if (script_.launchResult != ReviewErrorCode::NoError)
    return AsyncOperation<bool, ReviewErrorCode>::Fail(time, script_.frames, script_.launchResult);
  // Counted when the launch is accepted, not when the returned operation finishes.
  ++completed_;
  return AsyncOperation<bool, ReviewErrorCode>::Succeed(time, script_.frames, true);
}

const char* ToString(ReviewErrorCode code) {
  switch (code) {
    case ReviewErrorCode::NoError: return "NoError";
    case ReviewErrorCode::ErrorRequestingFlow: return "ErrorRequestingFlow";
    case ReviewErrorCode::ErrorLaunchingFlow: return "ErrorLaunchingFlow";
    case ReviewErrorCode::PlayStoreNotFound: return "PlayStoreNotFound";
  }
  return "?";
}

}  // namespace platform::os
