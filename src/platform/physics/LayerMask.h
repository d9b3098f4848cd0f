#pragma once

#include <initializer_list>
#include <string>

namespace platform::physics {

// Layer names (0..31) and masks of layers. Names are per device, defined by the host or scene set-up;
// 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water" and 5 "UI" exist from the start.
struct LayerMask {
  int value = -1;

  static constexpr int LAYER_COUNT = 32;
  static constexpr int IGNORE_RAYCAST_LAYER = 2;

  bool Contains(int layer) const { return layer >= 0 && layer < LAYER_COUNT && (value & (1 << layer)) != 0; }

  // Names a layer; a layer outside 0..31 or an empty name is refused with std::invalid_argument.
  static void Define(int layer, const std::string& name);
  // The layer of a name; -1, logged once, for an unknown name.
  static int NameToLayer(const std::string& name);
  // Empty for an unnamed layer.
  static std::string LayerToName(int layer);
  // The mask of the named layers; unknown names are logged once and left out.
  static LayerMask GetMask(std::initializer_list<std::string> names);
  static LayerMask Everything() { return {-1}; }
  // Every layer but "Ignore Raycast": what ray casts use unless told otherwise.
  static LayerMask DefaultRaycastLayers() { return {~(1 << IGNORE_RAYCAST_LAYER)}; }
};

}  // namespace platform::physics
