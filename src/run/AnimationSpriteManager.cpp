/*
 * Fills the portraits, arrows and glow from the two characters and the local colour. Start picks
 * the local and mate combinations first, because SetIcon only reads the stored pair. The conductor
 * look and the sizes are applied on request and read the characters afresh.
 */
#include "run/AnimationSpriteManager.h"

#include <cstddef>
#include <stdexcept>
#include <string>

#include "online/PlayersManager.h"
#include "platform/engine/Logger.h"

namespace {

// A missing image is skipped, so a scene may leave out whichever it doesn't use.
void Show(const platform::Ref<platform::ui::Image>& image, const platform::render::SpritePtr& sprite) {
  if (image) image->SetSprite(sprite);
}

void Resize(const platform::Ref<platform::ui::RectTransform>& rect, platform::Vector2 size) {
  if (!rect) return;
  // Axis 0 is the width, axis 1 the height.
  rect->SetSizeWithCurrentAnchors(0, size.x);
  rect->SetSizeWithCurrentAnchors(1, size.y);
}

}  // namespace

void AnimationSpriteManager::Start() {
  _duo = SelectCombination(0);
  // Without a mate image the pair stays empty, which is harmless as Show then skips the mate's
  // portrait.
  if (mateImage) _mateDuo = SelectCombination(4);
  SetIcon();
}

AnimationSpriteManager::DuoCombination AnimationSpriteManager::SelectCombination(int i) const {
  const PlayersManager& players = PlayersManager::Instance();
  const PlayerCharacter local = players.GetLocalPlayerSafeCharacter();
  const PlayerCharacter mate = players.GetMateSafeCharacter();
  // 3 stands for Bob with Bob and also for every pair with an undefined character. Local Bob with
  // mate Alice gives k = 2, so element 2 for the local portrait and, with i = 4, element 6 for the
  // mate's.
  int k = 3;
  if (local == PlayerCharacter::Alice && mate == PlayerCharacter::Alice)
    k = 0;
  else if (local == PlayerCharacter::Alice && mate == PlayerCharacter::Bob)
    k = 1;
  else if (local == PlayerCharacter::Bob && mate == PlayerCharacter::Alice)
    k = 2;
  const int index = i + k;
  // The negative test has to come first: cast to size_t, -1 would become a huge number.
  if (index < 0 || static_cast<std::size_t>(index) >= duoCombinations.size()) {
    platform::LogError("AnimationSpriteManager::SelectCombination : no combination " + std::to_string(index));
    return {};
  }
  return duoCombinations[static_cast<std::size_t>(index)];
}

void AnimationSpriteManager::SetIcon() {
  switch (PlayersManager::Instance().GetLocalPlayerColor()) {
    case PlayerColor::Blue:
      Show(image, _duo.blueSprite);
      // The mate gets the opposite of the local colour; the mate's own colour isn't consulted.
      Show(mateImage, _mateDuo.pinkSprite);
      Show(arrowImage, blueArrow);
      Show(mateArrowImage, pinkArrow);
      Show(glowImage, blueGlow);
      return;
    case PlayerColor::Pink:
      Show(image, _duo.pinkSprite);
      Show(mateImage, _mateDuo.blueSprite);
      Show(arrowImage, pinkArrow);
      Show(mateArrowImage, blueArrow);
      Show(glowImage, pinkGlow);
      return;
    default: throw std::runtime_error("Did not found an icon for current players setup. (Ignore if offline mode)");
  }
}

// The glow keeps its sprite. A later SetIcon brings back the portraits and arrows but leaves the
// grey background.
void AnimationSpriteManager::changeToConductorSprite() {
  const PlayersManager& players = PlayersManager::Instance();
  Show(image, GetSpriteFromCharacter(players.GetLocalPlayerSafeCharacter()));
  Show(mateImage, GetSpriteFromCharacter(players.GetMateSafeCharacter()));
  Show(backgroundImage, backgroundGrey);
  Show(arrowImage, greyArrow);
  Show(mateArrowImage, greyArrow);
}

void AnimationSpriteManager::changeSizeSprite() {
  const PlayersManager& players = PlayersManager::Instance();
  Resize(rectTransform, GetSpriteSizeForCharacter(players.GetLocalPlayerSafeCharacter()));
  Resize(mateTransform, GetSpriteSizeForCharacter(players.GetMateSafeCharacter()));
}

platform::render::SpritePtr AnimationSpriteManager::GetSpriteFromCharacter(PlayerCharacter character) const {
  if (character == PlayerCharacter::Undefined)
    platform::LogError("animationSpriteManager::GetSpriteFromCharacter : character is undefined, using default");
  return character == PlayerCharacter::Bob ? bobSprite : aliceSprite;
}

platform::Vector2 AnimationSpriteManager::GetSpriteSizeForCharacter(PlayerCharacter character) {
  if (character == PlayerCharacter::Undefined)
    platform::LogError("animationSpriteManager::GetSpriteSizeForCharacter : character is undefined, using default");
  return character == PlayerCharacter::Bob ? platform::Vector2{83.3f, 100} : platform::Vector2{100, 87.7f};
}
