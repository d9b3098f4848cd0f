#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "app/common/RewardContentType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Shows what the chest held: its main picture bounces in with the quantity, then satellite copies fly out
// to their places.
class RewardUIOpeningHandler : public platform::Component {
 public:
  struct OriginalTransformData {
    platform::Vector3 _originalPosition;
    platform::Vector3 _originalScale{1, 1, 1};

    static OriginalTransformData Of(const platform::Transform& transform);
  };

  float _mainRewardAnimationDuration = 0.5f;
  float _textDelay = 0.1f;
  float _satelliteRewardAnimationDuration = 0.5f;
  // One per satellite.
  std::vector<float> _sattelliteDelays{0, 0.1f, 0.2f, 0.3f};
  platform::Ref<platform::ui::Image> _rewardMainImage;
  platform::Ref<platform::ui::Text> _rewardQuantityText;
  std::vector<platform::Ref<platform::ui::Image>> _rewardSatelliteImages;
  std::map<RewardContentType, platform::render::SpritePtr> _rewardTypeSprites;

  // Captures the layout the animations return to.
  void Awake() override;
  // The content's pictures and "x<quantity>" (nothing at 0 or less), then the reveal.
  void Init(RewardContentType contentType, std::int32_t quantity);

 private:
  void PlayMainAnimation();
  void PlaySatellitesAnimation();

  OriginalTransformData _originalMainRewardTransformData;
  OriginalTransformData _originalQuantityTextTransformData;
  std::vector<OriginalTransformData> _originalSatelliteTransformDatas;
};
