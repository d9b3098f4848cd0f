#include "platform/analytics/VendorServices.h"

#include "platform/engine/Device.h"
#include "platform/engine/DeviceLocal.h"

namespace platform::analytics {

namespace {
DeviceLocal<VendorServices> current;
}  // namespace

VendorServices& VendorServices::Current() {
  return *current;
}

Task<> VendorServices::InitializeAsync() {
  if (state_ == ServicesState::Initialized) return Task<>::Completed();
  if (state_ == ServicesState::Initializing && running_) return *running_;
  state_ = ServicesState::Initializing;
  TaskCompletionSource<> source;
  running_ = source.GetTask();
  Device::Current().Post([this, source, failure = failure_]() mutable {
    running_.reset();
    if (failure) {
      state_ = ServicesState::Failed;
      source.SetException(std::make_exception_ptr(ServicesInitializationError(*failure)));
    } else {
      state_ = ServicesState::Initialized;
      source.SetResult();
    }
  });
  return *running_;
}

const char* ToString(ServicesState state) {
  switch (state) {
    case ServicesState::Uninitialized: return "Uninitialized";
    case ServicesState::Initializing: return "Initializing";
    case ServicesState::Initialized: return "Initialized";
    case ServicesState::Failed: return "Failed";
  }
  return "?";
}

}  // namespace platform::analytics
