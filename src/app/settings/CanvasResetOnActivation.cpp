/*
 * OnEnable flips the canvas instead of setting it, so it relies on OnDisable leaving it off; Start
 * runs once, after the first OnEnable, and switches it on.
 */
#include "app/settings/CanvasResetOnActivation.h"

#include "platform/engine/Logger.h"

void CanvasResetOnActivation::Awake() {
  _canvas = GetComponent<platform::ui::Canvas>();
  if (!_canvas) platform::LogError("CanvasResetOnActivation::Awake : no canvas on its object");
}

void CanvasResetOnActivation::OnEnable() {
  if (_canvas) _canvas->SetEnabled(!_canvas->Enabled());
}

void CanvasResetOnActivation::Start() {
  if (_canvas) _canvas->SetEnabled(true);
}

void CanvasResetOnActivation::OnDisable() {
  if (_canvas) _canvas->SetEnabled(false);
}
