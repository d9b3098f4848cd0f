#pragma once

#include "platform/engine/Component.h"

// The decor that scrolls beside the road.
class LandscapeController : public platform::Component {
 public:
  bool _paused = true;

  void Init();
  void ShowLandscape();
  void HideLandscape();
  // At the run's clean-up; the decor's blocks come later.
  void ResetLandscapeController() {}
  // A joining device continues the decor from the road coordinate (the decor itself comes later).
  void OnPlayerJoin(float lastCoordinate);

  bool Shown() const { return _shown; }

 private:
  bool _shown = false;
};
