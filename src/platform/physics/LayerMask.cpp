/*
 * Keeps a table of 32 layer names per device and converts between names, numbers and bit masks.
 * GetMask resolves its names through the table at the time of the call, so layers have to be
 * defined before a mask that names them is built.
 */
#include "platform/physics/LayerMask.h"

#include <array>
#include <stdexcept>

#include "platform/engine/DeviceLocal.h"
#include "platform/engine/UnknownNameLog.h"

namespace platform::physics {
namespace {

struct LayerNames {
  // The empty entry at 3 keeps "Water" at 4 and "UI" at 5; the slots after it start empty, which
  // means unnamed.
  std::array<std::string, LayerMask::LAYER_COUNT> names{"Default", "TransparentFX", "Ignore Raycast",
                                                        "",        "Water",         "UI"};
};

DeviceLocal<LayerNames> layers;

}  // namespace

void LayerMask::Define(int layer, const std::string& name) {
  if (layer < 0 || layer >= LAYER_COUNT || name.empty())
    throw std::invalid_argument("LayerMask::Define : layer " + std::to_string(layer) + " '" + name +
                                "' (layers are 0..31 and need a name)");
  layers->names[static_cast<std::size_t>(layer)] = name;
}

int LayerMask::NameToLayer(const std::string& name) {
  const auto& names = layers->names;
  for (int i = 0; i < LAYER_COUNT; ++i) {
    // An empty name is never compared, as it would match the first unnamed slot. If two layers
    // share a name, the lower number wins.
    if (!name.empty() && names[static_cast<std::size_t>(i)] == name) return i;
  }
  LogUnknownOnce("layer", name, "LayerMask::NameToLayer");
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= LAYER_COUNT) return {};
  return layers->names[static_cast<std::size_t>(layer)];
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string> names) {
  LayerMask mask{0};
  for (const auto& name : names) {
    int layer = NameToLayer(name);
    // "Water" and "UI" give 16 | 32 = 48. The test keeps -1 out of the shift, which is undefined
    // for a negative count.
    if (layer >= 0) mask.value |= 1 << layer;
  }
  return mask;
}

}  // namespace platform::physics
