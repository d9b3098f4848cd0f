#include "platform/engine/SeededRandom.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace platform {

int SeededRandom::Next(int min, int maxExclusive) {
  if (min > maxExclusive) {
    throw std::invalid_argument("SeededRandom::Next: min " + std::to_string(min) + " is above max " +
                                std::to_string(maxExclusive));
  }
  return ScaleToRange(NextDouble(), min, maxExclusive);
}

int SeededRandom::ScaleToRange(double unit, int min, int maxExclusive) {
  auto span = static_cast<std::int64_t>(maxExclusive) - min;
  // unit < 1 and span < 2^32 keep the product below span (it rounds down, never up to span).
  auto offset = static_cast<std::int64_t>(std::floor(unit * static_cast<double>(span)));
  return static_cast<int>(min + offset);
}

}  // namespace platform
