/*
 * Sets up a device's clock, random source, coroutine registry and engine, and drives them frame by
 * frame. A thread-local pointer names the device whose code is running. Scope sets it during
 * construction, frames, host notifications and shutdown, so that CurrentEngine and DeviceLocal
 * find the right device. Work posted from other threads waits in a locked queue for the next
 * frame.
 */
#include "platform/engine/Device.h"

#include <atomic>
#include <stdexcept>

#include "platform/engine/CoroutineRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

namespace platform {
namespace {

// One pointer per thread, so different devices can run on different threads at once; a new thread
// starts with none.
thread_local Device* current = nullptr;
std::atomic<std::size_t> nextSlot{0};

}  // namespace

void DeviceConfig::Validate() const {
  if (name.empty()) throw std::invalid_argument("DeviceConfig: name must not be empty");
  if (version.empty()) throw std::invalid_argument("DeviceConfig: version must not be empty");
  // Written as a negation so that NaN is rejected too.
  if (!(fixedDeltaTime > 0 && fixedDeltaTime <= 1))
    throw std::invalid_argument("DeviceConfig: fixedDeltaTime must be in (0, 1] seconds");
  if (logCapacity == 0) throw std::invalid_argument("DeviceConfig: logCapacity must be at least 1");
}

// The comma expression validates the config before any member is built from it. config_ is
// declared first, so the log and application can read it.
Device::Device(DeviceConfig config)
    : config_((config.Validate(), std::move(config))),
      log_(config_.name, config_.logCapacity),
      application_(config_.version, config_.identifier, config_.platform),
      seedState_(config_.seed) {
  Scope scope(*this);
  time_ = std::make_unique<Time>(config_.utcStart, config_.fixedDeltaTime);
  random_ = std::make_unique<Random>(NextSeed());
  coroutines_ = std::make_unique<CoroutineRegistry>();
  engine_ = std::make_unique<Engine>(*time_, log_);
}

Device::~Device() {
  Scope scope(*this);
  // Goes first because OnDisable and OnDestroy callbacks may still use the slots, time, log and
  // coroutines.
  engine_->Shutdown();
  {
    std::lock_guard lock(postedMutex_);
    posted_.clear();
  }
  coroutines_->DestroyAll();
  // Newest first: a value whose factory used another DeviceLocal was stored after that one, so it
  // is destroyed before it.
  for (auto it = slotOrder_.rbegin(); it != slotOrder_.rend(); ++it) slots_[*it].reset();
  engine_.reset();
}

Device& Device::Current() {
  if (current == nullptr)
    throw std::logic_error("Device::Current : no device is running (code outside a Device::Scope)");
  return *current;
}

Device* Device::TryCurrent() {
  return current;
}

Device::Scope::Scope(Device& device) : previous_(current) {
  current = &device;
}

Device::Scope::~Scope() {
  current = previous_;
}

void Device::Post(std::function<void()> work) {
  std::lock_guard lock(postedMutex_);
  posted_.push_back(std::move(work));
}

void Device::RunPosted() {
  std::deque<std::function<void()>> work;
  {
    std::lock_guard lock(postedMutex_);
    // Swapped out under the lock and run without it, so work may call Post itself; what it posts
    // waits for the next frame.
    work.swap(posted_);
  }
  for (auto& item : work) {
    try {
      item();
    } catch (const std::exception& error) {
      log_.Exception(error, "Device : posted work");
    }
  }
}

void Device::Frame(double unscaledDelta) {
  Scope scope(*this);
  time_->BeginFrame(unscaledDelta);
  RunPosted();
  engine_->Frame();
}

std::uint64_t Device::NextSeed() {
  return SplitMix64(seedState_);
}

void Device::SendFocus(bool hasFocus) {
  Scope scope(*this);
  engine_->BroadcastFocus(hasFocus);
}

void Device::SendPause(bool paused) {
  Scope scope(*this);
  engine_->BroadcastPause(paused);
}

void Device::SendQuit() {
  Scope scope(*this);
  engine_->BroadcastQuit();
}

detail::SlotBase* Device::FindSlot(std::size_t index) {
  // Null means that this device has not created the value yet; slot numbers are process-wide, so
  // the vector may be shorter.
  return index < slots_.size() ? slots_[index].get() : nullptr;
}

void Device::StoreSlot(std::size_t index, std::unique_ptr<detail::SlotBase> slot) {
  if (index >= slots_.size()) slots_.resize(index + 1);
  slots_[index] = std::move(slot);
  slotOrder_.push_back(index);
}

namespace detail {

std::size_t NextDeviceLocalSlot() {
  return nextSlot.fetch_add(1);
}
SlotBase* FindSlot(std::size_t index) {
  return Device::Current().FindSlot(index);
}
void StoreSlot(std::size_t index, std::unique_ptr<SlotBase> slot) {
  Device::Current().StoreSlot(index, std::move(slot));
}

}  // namespace detail
}  // namespace platform
