/*
 * Routes a finished task's continuation to the device that awaited it and logs failures that no
 * awaiting code received. The task templates call in here when a state completes, when one is
 * destroyed with an unobserved error, or when a handler throws.
 */
#include "platform/engine/Task.h"

#include <utility>

#include "platform/engine/Device.h"

namespace platform::detail {
namespace {

std::string Describe(std::exception_ptr error) {
  try {
    std::rethrow_exception(std::move(error));
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace

Device* CurrentDeviceOrNull() {
  return Device::TryCurrent();
}

CoroutineRegistry* RegistryOf(Device* device) {
  return device ? &device->Coroutines() : nullptr;
}

// Returns the handle to run now. After posting, it returns a no-op handle instead, so ResumeOn can
// resume the result unconditionally without running the continuation twice. A null device means
// inline.
std::coroutine_handle<> ContinuationFor(std::coroutine_handle<> continuation, Device* device) {
  if (device == nullptr || device == Device::TryCurrent()) return continuation;
  device->Post([continuation] { continuation.resume(); });
  return std::noop_coroutine();
}

void ResumeOn(std::coroutine_handle<> continuation, Device* device) {
  ContinuationFor(continuation, device).resume();
}

void ReportUnobserved(Device* device, std::exception_ptr error) {
  // A state can outlive its device; only the running device is safe to log to.
  if (device == nullptr || device != Device::TryCurrent()) return;
  device->GetLog().Warning("Task : a failed task was never awaited : " + Describe(std::move(error)));
}

void ReportFireAndForget(Device* device, std::exception_ptr error) {
  std::string text = "Unhandled exception in an asynchronous handler : " + Describe(std::move(error));
  // A handler started without a device falls back to the current one; with neither, the text is
  // dropped.
  if (device != nullptr) {
    device->GetLog().Exception(text);
  } else if (Device* now = Device::TryCurrent()) {
    now->GetLog().Exception(text);
  }
}

}  // namespace platform::detail
