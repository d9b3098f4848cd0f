#pragma once

// The start and end value of one material's halftone "_Transition" during a colour swap.
struct HalftoneMatInfo {
  float transitionStart = 0;
  float transitionEnd = 1;
};
