#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace {

// A typical per-frame component: reads time and moves its object.
class Drifter : public platform::Component {
 public:
  void Update() override {
    auto& transform = GetTransform();
    transform.SetLocalPosition(transform.LocalPosition() +
                               platform::Vector3(0, 0, platform::CurrentTime().DeltaTime()));
  }
};

void EngineFrame(benchmark::State& state) {
  platform::Device device(platform::DeviceConfig{});
  platform::Device::Scope scope(device);
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) platform::SceneObject::Create("Object")->AddComponent<Drifter>();
  device.Frame(1.0 / 60.0);
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) device.Frame(1.0 / 60.0);
  std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  state.counters["objects"] = count;
  // Cost of one frame as a share of the 16.7 ms budget of 60 frames per second.
  state.counters["budget_ratio"] = elapsed.count() / static_cast<double>(state.iterations()) * 60.0;
}
BENCHMARK(EngineFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
