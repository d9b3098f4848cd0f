/*
 * Lets the player pick a character and a colour, and hands both to a callback on submit. The two
 * selected values are the whole state: each Select method changes one and has RefreshUi redraw
 * everything from them. Init supplies the starting choice and the callback, and should run before
 * Show, which draws them.
 */
#include "online/CharacterSelectionScreen.h"

namespace {
// Gives an empty reference for a missing object, which SetSprite then ignores, so any of these
// images may be left unassigned.
platform::Ref<platform::ui::Image> ImageOf(const platform::Ref<platform::SceneObject>& object) {
  return object ? object->GetComponent<platform::ui::Image>() : platform::Ref<platform::ui::Image>();
}
void SetSprite(const platform::Ref<platform::ui::Image>& image, const platform::render::SpritePtr& sprite) {
  if (image) image->SetSprite(sprite);
}
}  // namespace

void CharacterSelectionScreen::Awake() {
  _blueImage = ImageOf(blue);
  _pinkImage = ImageOf(pink);
  _girlImage = ImageOf(girl);
  _boyImage = ImageOf(boy);
  if (_backToLobbyButton) _backToLobbyButton->onClick.AddListener(this, &CharacterSelectionScreen::BackToLobbyClicked);
}

void CharacterSelectionScreen::OnDestroy() {
  if (_backToLobbyButton) {
    // Undoes the listener added in Awake, so the button can't call a destroyed screen.
    _backToLobbyButton->onClick.RemoveListener(this, &CharacterSelectionScreen::BackToLobbyClicked);
  }
}

void CharacterSelectionScreen::Init(Parameters parameters) {
  // Binds by reference to the local copy of the parameters, which lets the callback be moved out
  // below.
  auto& [character, color, callback, hideBackButton] = parameters;
  _selectedCharacter = character;
  _selectedColor = color;
  OnValidateCharacterCallback = std::move(callback);
  if (_backToLobbyButton) _backToLobbyButton->GetSceneObject().SetActive(!hideBackButton);
}

void CharacterSelectionScreen::Show() {
  QyrScreen::Show();
  // Init doesn't redraw, so the choice it stored becomes visible here.
  RefreshUi();
}

void CharacterSelectionScreen::SelectGirl() {
  _selectedCharacter = PlayerCharacter::Alice;
  RefreshUi();
}

void CharacterSelectionScreen::SelectBoy() {
  _selectedCharacter = PlayerCharacter::Bob;
  RefreshUi();
}

void CharacterSelectionScreen::SelectBlue() {
  _selectedColor = PlayerColor::Blue;
  RefreshUi();
}

void CharacterSelectionScreen::SelectPink() {
  _selectedColor = PlayerColor::Pink;
  RefreshUi();
}

void CharacterSelectionScreen::OnSubmit() {
  // The callback is optional and runs before the screen hides; without one, submitting only closes
  // the screen.
  if (OnValidateCharacterCallback) OnValidateCharacterCallback(_selectedCharacter, _selectedColor);
  Hide();
}

void CharacterSelectionScreen::BackToLobbyClicked() {
  // Only raises the event; hiding this screen is left to the listeners.
  OnBackToLobbyButtonClicked.Invoke();
}

void CharacterSelectionScreen::RefreshUi() {
  // Any character but Bob is drawn as the girl and any colour but Pink as blue; the stored values
  // are not changed.
  bool isBoy = _selectedCharacter == PlayerCharacter::Bob;
  bool isPink = _selectedColor == PlayerColor::Pink;
  SetSprite(_boyImage, isBoy ? boySprites.selected : boySprites.unselected);
  SetSprite(_girlImage, isBoy ? girlSprites.unselected : girlSprites.selected);
  // Character picks the pair, colour the sprite in it: Bob with Pink shows bigBoy.pink.
  const ColoredSprite& preview = isBoy ? bigBoy : bigGirl;
  SetSprite(bigCharacterImage, isPink ? preview.pink : preview.blue);
  if (_smokeImage) _smokeImage->color = isPink ? _pink : _blue;
  SetSprite(_blueImage, isPink ? blueSprites.unselected : blueSprites.selected);
  SetSprite(_pinkImage, isPink ? pinkSprites.selected : pinkSprites.unselected);
  if (_pinkColorCheckmark) _pinkColorCheckmark->GetSceneObject().SetActive(isPink);
  if (_blueColorCheckmark) _blueColorCheckmark->GetSceneObject().SetActive(!isPink);
}
