#include <benchmark/benchmark.h>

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
  for (auto _ : state) device.Frame(1.0 / 60.0);
  state.counters["objects"] = count;
  state.counters["budget_ratio"] = benchmark::Counter(
      static_cast<double>(state.iterations()) / 60.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(EngineFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
