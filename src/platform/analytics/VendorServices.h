#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/engine/Task.h"

namespace platform::analytics {

enum class ServicesState { Uninitialized, Initializing, Initialized, Failed };

class ServicesInitializationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The engine vendor's online services stand-in for the current device. Initialisation completes
// at the start of the next frame, successfully or with the failure the host has set.
class VendorServices {
 public:
  static VendorServices& Current();

  // Fails with ServicesInitializationError when the host made it fail. Calling it again while
  // it runs gives the same task; once initialised, a completed task; after a failure, a new attempt.
  Task<> InitializeAsync();
  ServicesState State() const { return state_; }

  void SetExternalUserId(std::string id) { externalUserId_ = std::move(id); }
  const std::string& ExternalUserId() const { return externalUserId_; }

  // Host side: the failure message of later initialisations, or none for success.
  void SetInitializationFailure(std::optional<std::string> message) { failure_ = std::move(message); }

 private:
  ServicesState state_ = ServicesState::Uninitialized;
  std::optional<Task<>> running_;
  std::string externalUserId_;
  std::optional<std::string> failure_;
};

const char* ToString(ServicesState state);

}  // namespace platform::analytics
