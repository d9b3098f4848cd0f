#pragma once

#include <map>

#include "app/common/RewardQuality.h"
#include "platform/engine/Component.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

// The chest screen's background: an endlessly turning, breathing glow and the image of the chest's quality.
class RewardUIBackgroundHandler : public platform::Component {
 public:
  struct BackgroundEffectSettings {
    platform::Ref<platform::ui::Image> BackgroundImage;
    float FadeDuration = 1;
    float InitialAlpha = 0;
    float TargetAlpha = 1;
    float OscillationDuration = 1;
    float MinScale = 1.5f;
    float MaxScale = 2;
    float RotationDuration = 1;
    float RotationAngle = 360;
  };

  BackgroundEffectSettings _backgroundEffect;
  platform::Ref<platform::ui::Image> _backgroundQualityImage;
  std::map<RewardQuality, platform::render::SpritePtr> _rewardQualitySprites;

  // Fades the image in once, then scales it back and forth and turns it, both without end.
  static void StartBackgroundEffect(const BackgroundEffectSettings& settings, platform::ui::Image& image);

  void Start() override;
  void Init(RewardQuality quality) { UpdateQuality(quality); }
  // A quality without a sprite leaves the image as it is.
  void UpdateQuality(RewardQuality quality);
};
