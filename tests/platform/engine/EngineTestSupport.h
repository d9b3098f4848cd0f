/*
 * Gives engine tests a current device to step by frames and a component that journals its
 * callbacks, so that a test can compare their order with a list.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace platform::testing {

// A device made current for a test's lifetime.
struct DeviceFixture {
  // The order matters: the scope needs a finished device, and on destruction it closes before the
  // device goes.
  Device device{DeviceConfig{}};
  Device::Scope scope{device};
  Engine& engine = device.GetEngine();

  void Frame(double seconds = 1.0 / 60.0) { device.Frame(seconds); }
};

// Writes every callback it receives, as "<name>.<callback>", into a shared journal.
class Recorder : public Component {
 public:
  std::vector<std::string>* journal = nullptr;
  std::string label;
  int order = 0;
  bool throwInUpdate = false;

  int ExecutionOrder() const override { return order; }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    // Noted before the throw, so a failing Update still leaves its entry.
    Note("Update");
    if (throwInUpdate) throw std::runtime_error("broken on purpose");
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* callback) {
    // Without a journal nothing is recorded, so set it before the first callback that matters.
    if (journal) journal->push_back(label + "." + callback);
  }
};

}  // namespace platform::testing
