#pragma once

#include "app/common/DeathTimersData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/ui/CanvasGroup.h"

// Fades a death screen's canvas in each time it is enabled, on unscaled time (the game is slowed down then).
class FadingDeathCanvas : public platform::Component {
 public:
  DeathTimersData deathTimersData;

  // Takes the canvas group of its object, adding one when there is none.
  void Awake() override;
  void OnEnable() override;

  void SetFadeIn(bool canvasFadesIn) { _fadesIn = canvasFadesIn; }

 private:
  platform::Routine FadeIn();

  bool _fadesIn = true;
  platform::Ref<platform::ui::CanvasGroup> _canvasGroup;
};
