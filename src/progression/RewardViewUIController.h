#pragma once

#include <map>

#include "app/common/CurrencyType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/RewardDefinition.h"
#include "progression/RewardUIBackgroundHandler.h"

// A stand-alone reward reveal: a level reward's picture and amount scale in over the turning glow, and a
// tap anywhere reports that the player is done.
class RewardViewUIController : public platform::Component {
 public:
  using BackgroundEffectSettings = RewardUIBackgroundHandler::BackgroundEffectSettings;

  struct RewardSettings {
    platform::Ref<platform::ui::Image> RewardImage;
    platform::Ref<platform::ui::Text> RewardQuantityText;
    float InitialScale = 0;
    float TargetScale = 1;
    float ScaleDuration = 1;
  };

  BackgroundEffectSettings _backgroundEffect;
  RewardSettings _reward;
  platform::Ref<platform::ui::Button> _closeScreenButton;
  std::map<CurrencyType, platform::render::SpritePtr> _rewardTypeSpriteSprites;

  platform::Event<> OnRewardAnimationFinishedOrClicked;

  void OnEnable() override;
  void OnDisable() override;
  void SetReward(const RewardDefinition& reward);
  void ScreenClicked();

 private:
  void PlayScaleIn();
};
