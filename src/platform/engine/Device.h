#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Logger.h"

namespace platform {

class Engine;
class Time;
class Random;
class CoroutineRegistry;

struct DeviceConfig {
  std::string name = "device";
  // Root of every random draw on the device; production hosts draw it from OS entropy.
  std::uint64_t seed = 1;
  // Where the device keeps its files (the settings store's among them); empty keeps them in memory.
  std::filesystem::path dataFolder;
  std::string version = VANTREL_VERSION;
  std::string identifier = "com.vantrel.game";
  RuntimePlatform platform = RuntimePlatform::Other;
  // The host's UTC when the device starts; device UTC advances with unscaled time.
  DateTime utcStart = DateTime::FromUnixSeconds(1798761600.0);
  double fixedDeltaTime = 0.02;
  std::size_t logCapacity = 4096;

  // Throws std::invalid_argument naming the bad field.
  void Validate() const;
};

// One phone: engine, time, log, settings, random and the rest. Code runs on a device only
// inside a Device::Scope; per-device state (DeviceLocal) resolves through Device::Current().
class Device {
 public:
  explicit Device(DeviceConfig config);
  ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  // The device whose frame or callback is running. Throws std::logic_error outside any scope.
  static Device& Current();
  static Device* TryCurrent();

  // Makes a device current for its lifetime; scopes nest and restore the previous device.
  class Scope {
   public:
    explicit Scope(Device& device);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    Device* previous_;
  };

  const DeviceConfig& Config() const { return config_; }
  const std::string& Name() const { return config_.name; }
  Logger& GetLog() { return log_; }
  Time& GetTime() { return *time_; }
  Random& GetRandom() { return *random_; }
  Application& GetApplication() { return application_; }
  Engine& GetEngine() { return *engine_; }
  CoroutineRegistry& Coroutines() { return *coroutines_; }

  // Queues work for the start of the device's next frame; safe from any thread.
  void Post(std::function<void()> work);
  // Runs one frame of the given unscaled length inside the device's scope.
  void Frame(double unscaledDelta);
  // A fresh seed derived from the root seed, for generators the game owns.
  std::uint64_t NextSeed();

  // Host notifications, delivered to every component inside the device's scope.
  void SendFocus(bool hasFocus);
  void SendPause(bool paused);
  void SendQuit();

  detail::SlotBase* FindSlot(std::size_t index);
  void StoreSlot(std::size_t index, std::unique_ptr<detail::SlotBase> slot);

 private:
  void RunPosted();

  DeviceConfig config_;
  Logger log_;
  Application application_;
  std::unique_ptr<Time> time_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<CoroutineRegistry> coroutines_;
  std::unique_ptr<Engine> engine_;
  std::uint64_t seedState_;

  std::mutex postedMutex_;
  std::deque<std::function<void()>> posted_;

  std::vector<std::unique_ptr<detail::SlotBase>> slots_;
  std::vector<std::size_t> slotOrder_;
};

}  // namespace platform
