#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Canvas.h"

// Turns its canvas off and on around each showing: the first showing keeps it off for its first frame, every
// later one turns it back on at once.
class CanvasResetOnActivation : public platform::Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  platform::Ref<platform::ui::Canvas> _canvas;
};
