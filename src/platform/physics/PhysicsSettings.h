#pragma once

#include <string>
#include <vector>

namespace platform::physics {

struct LayerDefinition {
  int layer = 0;  // 0..31
  std::string name;

  template <class V>
  void Members(V& visit) {
    visit("layer", layer);
    visit("name", name);
  }
};

// Two layers whose colliders never touch.
struct IgnoredLayerPair {
  std::string first;
  std::string second;

  template <class V>
  void Members(V& visit) {
    visit("first", first);
    visit("second", second);
  }
};

// The layers and the collision matrix, as scene data holds them. Every pair not ignored collides.
struct PhysicsSettings {
  std::vector<LayerDefinition> layers;
  std::vector<IgnoredLayerPair> ignoredPairs;

  template <class V>
  void Members(V& visit) {
    visit("layers", layers);
    visit("ignoredPairs", ignoredPairs);
  }

  // Throws std::invalid_argument naming the bad entry: a layer outside 0..31, an empty name, a
  // layer or a name given twice, a pair with an empty name.
  void Validate() const;
};

}  // namespace platform::physics
