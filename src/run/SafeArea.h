#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector2.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"

// Keeps its rectangle's anchors on the screen's safe area: once its rectangle is known after creation, then
// at each orientation change (a change of resolution or of the safe area alone is not watched).
class SafeArea : public platform::Component {
 public:
  void Awake() override { OnCreate(); }
  void Update() override;

  void SetSafeScalerActive(bool active);
  virtual void AnchorsToSafeArea();

  bool SafeScalerActive() const { return _safeScalerActive; }

 protected:
  virtual void OnCreate();
  // Reads the safe area and sets the rectangle's anchors to it, whatever the active flag.
  void ApplySafeAreaAnchors();

  platform::Ref<platform::ui::RectTransform> _rectTransform;
  platform::render::ScreenRect _safeArea;
  platform::Vector2 _minAnchor;
  platform::Vector2 _maxAnchor;
  platform::render::ScreenOrientation _previousOrientation = platform::render::ScreenOrientation::Portrait;
  bool _safeScalerActive = true;

 private:
  platform::Routine AnchorOnceRectangleKnown();
};
