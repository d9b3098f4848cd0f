#pragma once

#include <functional>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/RawImage.h"

// One heart of a HeartBar: fades and shrinks away when lost, comes back when regained. Everything runs on
// unscaled time, so a slowed or paused game still shows the damage.
class HeartImage : public platform::Component {
 public:
  float opacityChangeDurationInSeconds = 0.2f;
  float scaleChangeDurationInSeconds = 0.2f;
  float waitBeforeHide = 0.1f;  // seconds
  float waitBeforeShow = 0.1f;
  float scaleDownFactor = 0.5f;

  // Throws when its object has no raw image.
  void Awake() override;

  // Enables or disables the image after the matching wait.
  void ImageEnabled(bool enabled);
  void ShowHeart();
  void HideHeart();
  // A hidden heart that was emptied shrinks as it goes, and grows back when shown again.
  void HeartAppearance(bool show, bool emptyHeart);

  bool WasEmptied() const { return _wasEmptied; }
  const platform::Ref<platform::ui::RawImage>& Image() const { return _image; }

 private:
  platform::Routine EnableAfterWait(bool enabled);
  platform::Routine Appear();
  platform::Routine AppearFromEmptied();
  platform::Routine Disappear();
  platform::Routine Empty();
  // Timed routines: linear from the value at their start to the end over the duration, in unscaled time.
  platform::Routine FadeTo(platform::Color color);
  platform::Routine ScaleTo(platform::Vector3 scale);
  platform::Routine Interpolate(float duration, std::function<void(float t)> apply);

  platform::Ref<platform::ui::RawImage> _image;
  platform::Color _transparentOpacityColor{1, 1, 1, 0};
  platform::Color _halfTransparentOpacityColor{1, 1, 1, 0.5f};
  platform::Vector3 _baseScale = platform::Vector3::One();
  bool _wasEmptied = false;
};
