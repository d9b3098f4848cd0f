/*
 * Puts sprites, alphas and texts onto the parts of a reward card and passes its button's click on
 * as OnRewardCardClicked. The setters keep no state of their own: they write straight to the UI
 * elements and skip an element that is not assigned. The one link between parts is the stamp,
 * which takes its colour from the frame, so the frame's colour has to be in place before
 * SetCardStamp runs.
 */
#include "progression/RewardCardHandler.h"

#include "app/common/StringExtensionMethods.h"
#include "platform/engine/Logger.h"

namespace {

// A null sprite keeps the image's current one and still applies the alpha, so an image can be
// faded without naming its sprite again.
void SetSpriteAndAlpha(const platform::Ref<platform::ui::Image>& image, const platform::render::SpritePtr& sprite,
                       float alpha) {
  if (!image) return;
  if (sprite) image->SetSprite(sprite);
  image->SetAlpha(alpha);
}

}  // namespace

void RewardCardHandler::OnEnable() {
  if (_rewardCardButton) _rewardCardButton->onClick.AddListener(this, &RewardCardHandler::OnButtonClicked);
}

// Removes the same object and method that OnEnable added, so turning the card off and on does not
// connect the click twice.
void RewardCardHandler::OnDisable() {
  if (_rewardCardButton) _rewardCardButton->onClick.RemoveListener(this, &RewardCardHandler::OnButtonClicked);
}

void RewardCardHandler::OnButtonClicked() {
  // The state is checked here as well, so a click that arrives while the button is not
  // interactable raises nothing.
  if (_rewardCardButton && _rewardCardButton->Interactable()) OnRewardCardClicked.Invoke();
}

void RewardCardHandler::SetInteractable(bool interactable) {
  if (_rewardCardButton) _rewardCardButton->SetInteractable(interactable);
}

void RewardCardHandler::SetRewardCardMask(const platform::render::SpritePtr& sprite) {
  if (!sprite) {
    platform::LogError("RewardPanelHandler::SetRewardCardMask : Attempted to set reward card mask to null");
    return;
  }
  if (_rewardCardMask) _rewardCardMask->SetSprite(sprite);
}

void RewardCardHandler::SetRewardCardContentBackground(const platform::render::SpritePtr& sprite, float alpha) {
  SetSpriteAndAlpha(_rewardCardContentBackground, sprite, alpha);
}

void RewardCardHandler::SetRewardCardContentEffect(bool active, const platform::render::SpritePtr& sprite,
                                                   float alpha) {
  // Turning the effect off needs no sprite. Turning it on without one returns before SetActive, so
  // its visibility stays as it was too.
  if (active) {
    if (!sprite) {
      platform::LogError(
          "RewardPanelHandler::SetRewardCardContentEffect : Attempted to set reward card content effect to null");
      return;
    }
    SetSpriteAndAlpha(_rewardCardContentEffect, sprite, alpha);
  }
  if (_rewardCardContentEffect) _rewardCardContentEffect->GetSceneObject().SetActive(active);
}

void RewardCardHandler::SetRewardImage(const platform::render::SpritePtr& sprite, float alpha) {
  SetSpriteAndAlpha(_rewardImage, sprite, alpha);
}

void RewardCardHandler::SetCardStamp(const platform::render::SpritePtr& sprite, float alpha) {
  if (!_cardStamp) return;
  if (sprite) _cardStamp->SetSprite(sprite);
  // The stamp is inked in the frame's colour.
  const platform::Color ink = _rewardCardFrame ? _rewardCardFrame->color : _cardStamp->color;
  // Red, green and blue are copied now; a later change of the frame's colour reaches the stamp
  // only when this runs again.
  _cardStamp->color = platform::Color{ink.r, ink.g, ink.b, alpha};
}

void RewardCardHandler::SetRewardCardShadow(const platform::render::SpritePtr& sprite, float alpha) {
  SetSpriteAndAlpha(_rewardCardShadow, sprite, alpha);
}

void RewardCardHandler::SetRewardCardFrame(const platform::render::SpritePtr& sprite, float alpha) {
  if (!sprite) {
    platform::LogError("RewardPanelHandler::SetRewardCardFrame : Attempted to set reward card frame to null");
    return;
  }
  SetSpriteAndAlpha(_rewardCardFrame, sprite, alpha);
}

void RewardCardHandler::SetRewardHeaderText(const std::string& text, float alpha) {
  SetText(_rewardTopText, text, alpha);
}

void RewardCardHandler::SetRewardFooterText(const std::string& text, float alpha) {
  SetText(_rewardProgressionText, text, alpha);
}

void RewardCardHandler::SetComingSoonText(const std::string& text) {
  SetText(_comingSoonText, text, 1);
}

void RewardCardHandler::SetText(const platform::Ref<platform::ui::Text>& element, const std::string& text, float alpha,
                                bool forceVisible) {
  if (!element) {
    platform::LogWarning("RewardCardHandler::SetText : The text element to set is missing");
    return;
  }
  const bool blank = StringExtensionMethods::IsNullOrWhiteSpace(text);
  // Text of spaces only counts as blank: the element is hidden, or shown empty with forceVisible,
  // and the spaces are not kept.
  element->GetSceneObject().SetActive(!blank || forceVisible);
  element->SetText(blank ? std::string() : text);
  element->SetAlpha(alpha);
}
