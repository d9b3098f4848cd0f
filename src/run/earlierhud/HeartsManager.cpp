/*
 * Translates the health value into one picture per heart. Start picks the picture set by player
 * colour, and UpdateHeartsContent then writes the sprites from that set whenever it is called.
 */
#include "run/earlierhud/HeartsManager.h"

#include <algorithm>

#include "online/PlayersManager.h"
#include "platform/engine/Logger.h"

namespace {

// One more than the points, since an empty heart has a picture too.
constexpr std::size_t PICTURES_PER_HEART = HeartsManager::HEALTH_PER_HEART + 1;

}  // namespace

void HeartsManager::Start() {
  UpdateHeartList();
}

void HeartsManager::UpdateHeartList() {
  currentHearts = PlayersManager::Instance().GetLocalPlayerColor() == PlayerColor::Pink ? bobHearts : aliceHearts;
}

void HeartsManager::UpdateHeartsContent() {
  if (playerCurrentHealth == nullptr) {
    platform::LogError("HeartsManager::UpdateHeartsContent : no current health variable");
    return;
  }
  const int health = playerCurrentHealth->Value();
  if (health > MAX_SHOWN_HEALTH) return;
  if (currentHearts.size() < PICTURES_PER_HEART) {
    platform::LogError("HeartsManager::UpdateHeartsContent : the heart pictures need five entries");
    return;
  }
  for (int j = static_cast<int>(hearts.size()) - 1; j >= 0; --j) {
    if (!hearts[j]) continue;
    // The points of this heart that the health fills, from 0 (empty) to 4 (full).
    const int top = HEALTH_PER_HEART * (j + 1);
    // For health 6 the three hearts get 4, 2 and 0 points: the clamp cuts 6 to 4 and raises -2 to
    // 0.
    const int filled = std::clamp(health - (top - HEALTH_PER_HEART), 0, HEALTH_PER_HEART);
    hearts[j]->SetSprite(currentHearts[filled]);
  }
}
