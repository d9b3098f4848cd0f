#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/ui/CanvasGroup.h"

// Fades in the canvas group on its own object over real time, so a paused or slowed run does not hold it.
class FadingScreen : public platform::Component {
 public:
  // Editor: seconds of real time; 0 or less shows it at once.
  float canvasFadeDuration = 0;

  // From alpha 0 to 1; a fade under way starts over.
  void StartFadeIn();

  void Awake() override;

 private:
  platform::Routine FadeIn();

  platform::Ref<platform::ui::CanvasGroup> _canvasGroup;
  platform::RoutineHandle _fade;
};
