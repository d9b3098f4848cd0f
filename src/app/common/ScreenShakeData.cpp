/*
 * Checks shake settings field by field and throws at the first bad one.
 */
#include "app/common/ScreenShakeData.h"

#include <cmath>
#include <stdexcept>

void ScreenShakeData::Validate() const {
  // isfinite is needed for infinity, which would pass the comparison on its own.
  if (!(std::isfinite(amplitude) && amplitude >= 0)) throw std::invalid_argument("amplitude must not be negative");
  if (!(std::isfinite(frequency) && frequency >= 0)) throw std::invalid_argument("frequency must not be negative");
  if (!(std::isfinite(duration) && duration > 0)) throw std::invalid_argument("duration must be positive");
}
