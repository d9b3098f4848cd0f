#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The missions panel's reward card: its images and texts, and its click while it can be claimed. A setter
// given no sprite where one is needed logs and leaves its image as it was. Alphas are 0 to 1.
class RewardCardHandler : public platform::Component {
 public:
  platform::Ref<platform::ui::Button> _rewardCardButton;
  platform::Ref<platform::ui::Image> _rewardCardMask;
  platform::Ref<platform::ui::Image> _rewardCardContentBackground;
  platform::Ref<platform::ui::Image> _rewardCardContentEffect;
  platform::Ref<platform::ui::Image> _rewardImage;
  platform::Ref<platform::ui::Image> _cardStamp;
  platform::Ref<platform::ui::Image> _rewardCardShadow;
  platform::Ref<platform::ui::Image> _rewardCardFrame;
  platform::Ref<platform::ui::Text> _rewardTopText;
  platform::Ref<platform::ui::Text> _rewardProgressionText;
  platform::Ref<platform::ui::Text> _comingSoonText;

  platform::Event<> OnRewardCardClicked;

  void OnEnable() override;
  void OnDisable() override;

  void SetInteractable(bool interactable);
  void SetRewardCardMask(const platform::render::SpritePtr& sprite);
  void SetRewardCardContentBackground(const platform::render::SpritePtr& sprite, float alpha);
  void SetRewardCardContentEffect(bool active, const platform::render::SpritePtr& sprite, float alpha);
  void SetRewardImage(const platform::render::SpritePtr& sprite, float alpha);
  void SetCardStamp(const platform::render::SpritePtr& sprite, float alpha);
  void SetRewardCardShadow(const platform::render::SpritePtr& sprite, float alpha);
  void SetRewardCardFrame(const platform::render::SpritePtr& sprite, float alpha);
  void SetRewardHeaderText(const std::string& text, float alpha);
  void SetRewardFooterText(const std::string& text, float alpha);
  void SetComingSoonText(const std::string& text);

  // A blank text hides the element unless it is forced visible; any other text shows it.
  static void SetText(const platform::Ref<platform::ui::Text>& element, const std::string& text, float alpha,
                      bool forceVisible = false);

 private:
  void OnButtonClicked();
};
