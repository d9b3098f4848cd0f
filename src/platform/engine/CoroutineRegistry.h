#pragma once

#include <coroutine>
#include <cstddef>
#include <list>

namespace platform {

// Every suspended task frame of a device, so that frames still waiting when the device
// shuts down are destroyed instead of leaked.
class CoroutineRegistry {
 public:
  using Position = std::list<std::coroutine_handle<>>::iterator;

  CoroutineRegistry() = default;
  CoroutineRegistry(const CoroutineRegistry&) = delete;
  CoroutineRegistry& operator=(const CoroutineRegistry&) = delete;
  ~CoroutineRegistry();

  Position Add(std::coroutine_handle<> frame) { return frames_.insert(frames_.end(), frame); }
  void Remove(Position position) { frames_.erase(position); }
  std::size_t Count() const { return frames_.size(); }
  // Destroys every frame still registered, newest first.
  void DestroyAll();

 private:
  std::list<std::coroutine_handle<>> frames_;
};

}  // namespace platform
