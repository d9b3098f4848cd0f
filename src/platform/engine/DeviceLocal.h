#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace platform {

namespace detail {
// A process-wide slot number for each DeviceLocal; the value itself lives in the device.
std::size_t NextDeviceLocalSlot();
struct SlotBase {
  virtual ~SlotBase() = default;
};
template <class T>
struct Slot : SlotBase {
  std::unique_ptr<T> value;
};
SlotBase* FindSlot(std::size_t index);
void StoreSlot(std::size_t index, std::unique_ptr<SlotBase> slot);
}  // namespace detail

// One T per device, resolved through Device::Current(); what the game treats as static.
// Created on first use on each device, destroyed with the device.
template <class T>
class DeviceLocal {
 public:
  DeviceLocal() : DeviceLocal([] { return std::make_unique<T>(); }) {}
  explicit DeviceLocal(std::function<std::unique_ptr<T>()> factory)
      : index_(detail::NextDeviceLocalSlot()), factory_(std::move(factory)) {}
  DeviceLocal(const DeviceLocal&) = delete;
  DeviceLocal& operator=(const DeviceLocal&) = delete;

  T& Get() const {
    if (auto* slot = static_cast<detail::Slot<T>*>(detail::FindSlot(index_))) return *slot->value;
    auto slot = std::make_unique<detail::Slot<T>>();
    slot->value = factory_();
    T& value = *slot->value;
    detail::StoreSlot(index_, std::move(slot));
    return value;
  }
  T* operator->() const { return &Get(); }
  T& operator*() const { return Get(); }
  // Whether the current device has created its value yet.
  bool Exists() const { return detail::FindSlot(index_) != nullptr; }

 private:
  std::size_t index_;
  std::function<std::unique_ptr<T>()> factory_;
};

// A device-local plain value with an initial value, for static fields such as a flag that starts true.
template <class T>
class DeviceStatic : public DeviceLocal<T> {
 public:
  explicit DeviceStatic(T initial) : DeviceLocal<T>([initial] { return std::make_unique<T>(initial); }) {}
  DeviceStatic() : DeviceLocal<T>() {}
  DeviceStatic& operator=(T value) {
    this->Get() = std::move(value);
    return *this;
  }
  operator T() const { return this->Get(); }
};

}  // namespace platform
