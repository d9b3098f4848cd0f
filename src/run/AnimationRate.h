#pragma once

// The animator speed that plays a one-second clip in that many seconds; 1 for 0.
inline float AnimationRate(float seconds) {
  return seconds == 0 ? 1 : 1 / seconds;
}
