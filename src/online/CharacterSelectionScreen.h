/*
 * Holds the widgets, sprites and state for two independent choices, a character and a colour, each
 * stored in a private field that starts as Undefined. Code outside the screen can read the pair
 * through the const getters at any moment, so it must cope with Undefined until a choice has been
 * stored. Opening values arrive through Init as one struct, whose callback has the same signature
 * as OnValidateCharacterCallback.
 */
#pragma once

#include <functional>

#include "app/common/PlayerCharacter.h"
#include "app/common/PlayerColor.h"
#include "app/screens/QyrScreen.h"
#include "online/CharacterSelectionScreenParameters.h"
#include "platform/engine/Color.h"
#include "platform/engine/Event.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

// The two looks of one choice button.
struct CharacterSelectionSprite {
  platform::render::SpritePtr selected;
  platform::render::SpritePtr unselected;
};

// One character's preview in each colour.
struct ColoredSprite {
  platform::render::SpritePtr blue;
  platform::render::SpritePtr pink;
};

// Lets the player pick a character and a colour and hands the pair back to whoever opened it.
class CharacterSelectionScreen : public QyrScreen<CharacterSelectionScreenParameters> {
 public:
  using Parameters = CharacterSelectionScreenParameters;

  platform::Ref<platform::ui::Button> _backToLobbyButton;
  platform::Ref<platform::ui::Image> _blueColorCheckmark;
  platform::Ref<platform::ui::Image> _pinkColorCheckmark;
  CharacterSelectionSprite girlSprites;
  CharacterSelectionSprite boySprites;
  CharacterSelectionSprite blueSprites;
  CharacterSelectionSprite pinkSprites;
  platform::Ref<platform::SceneObject> girl;
  platform::Ref<platform::SceneObject> boy;
  platform::Ref<platform::SceneObject> pink;
  platform::Ref<platform::SceneObject> blue;
  platform::Ref<platform::ui::Image> bigCharacterImage;
  // The large previews form a two by two grid: the character picks the struct and the colour picks
  // the sprite inside it.
  ColoredSprite bigBoy;
  ColoredSprite bigGirl;
  platform::Ref<platform::ui::Image> _smokeImage;
  // Both tints start as white, so pink and blue are the same colour until other values are
  // assigned.
  platform::Color _pink = platform::Color::White();
  platform::Color _blue = platform::Color::White();

  // An empty std::function throws std::bad_function_call when called, so this must be set or
  // tested before use.
  std::function<void(PlayerCharacter, PlayerColor)> OnValidateCharacterCallback;
  // Raised by the back button; the registry answers by hiding every registered screen.
  platform::Event<> OnBackToLobbyButtonClicked;

  void Awake() override;
  void OnDestroy() override;
  void Init(Parameters parameters) override;
  void Show() override;

  void SelectGirl();
  void SelectBoy();
  void SelectBlue();
  void SelectPink();
  void OnSubmit();
  void BackToLobbyClicked();

  PlayerCharacter SelectedCharacter() const { return _selectedCharacter; }
  PlayerColor SelectedColor() const { return _selectedColor; }

 private:
  void RefreshUi();

  platform::Ref<platform::ui::Image> _blueImage;
  platform::Ref<platform::ui::Image> _pinkImage;
  platform::Ref<platform::ui::Image> _girlImage;
  platform::Ref<platform::ui::Image> _boyImage;
  PlayerCharacter _selectedCharacter = PlayerCharacter::Undefined;
  PlayerColor _selectedColor = PlayerColor::Undefined;
};
