/*
 * Declares the popup screen, whose widgets and sprites are public references that the code reads
 * but never assigns itself; Init picks among them by mode.
 */
#pragma once

#include <cstdint>
#include <string>

#include "app/screens/QyrScreen.h"
#include "online/PlayerJoinedPopupInitParams.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Reports the outcome of a pairing event: a new mate, being kicked, a mate already in a group, an error.
class PlayerJoinedPopup : public QyrScreen<PlayerJoinedPopupInitParams> {
 public:
  using PopupMode = PlayerJoinedPopupMode;
  using InitParams = PlayerJoinedPopupInitParams;
  // Translation key of the subtitle for UnknownError.
  static constexpr const char* UNKNOWN_ERROR_SUBTITLE_KEY = "impossible_pairing_unknown_error_subtitle";

  platform::Ref<platform::ui::Button> _mainButton;
  platform::Ref<platform::ui::Text> _subText;
  // Used for NewMateFound alone; the other three modes share _playerKickedSprite.
  platform::render::SpritePtr _playerJoinedSprite;
  platform::render::SpritePtr _playerKickedSprite;
  platform::Ref<platform::ui::Image> _illustration;
  platform::Ref<platform::ui::Text> _mainText;
  platform::Ref<platform::ui::Text> _buttonText;

  void Awake() override;
  void OnDestroy() override;
  void Init(InitParams parameters) override;

 private:
  // Attached in Awake and detached in OnDestroy, so both must name this same method.
  void OnMainButtonClicked();
  // Expects a name inside sub to be escaped already, as Init does, because it passes the text on
  // unchanged.
  void SetTexts(const std::string& title, const std::string& button, const std::string& sub,
                const platform::render::SpritePtr& picture);
};
