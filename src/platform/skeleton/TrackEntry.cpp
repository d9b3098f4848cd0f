/*
 * Turns seconds played into clip time: 5 s of a 2 s clip loops to 1 or holds at 2.
 */
#include "platform/skeleton/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace platform::skeleton {

float TrackEntry::AnimationTime() const {
  float duration = clip_->duration;
  if (!loop_) return std::min(trackTime_, duration);
  return std::fmod(trackTime_, duration);
}

}  // namespace platform::skeleton
