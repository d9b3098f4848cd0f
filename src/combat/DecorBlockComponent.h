#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

enum class Biome : std::int32_t { All = 0, Vulkanys = 1, Kroa = 2 };

// Marks a decor block with the biome it belongs to.
class DecorBlockComponent : public platform::Component {
 public:
  Biome biome = Biome::All;  // editor
};
