/*
 * Keeps a list of the explosions it instantiates and shifts them every frame until their objects
 * are gone or the manager is reset. Pausing stops both spawning and movement, while a reset works
 * in either state.
 */
#include "combat/ExplosionsManager.h"

#include "combat/InGameSounds.h"
#include "online/PlayersManager.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Time.h"

void ExplosionsManager::SpawnExplosion(platform::Vector3 position, const std::string& explosionPrefab) {
  if (_paused) return;
  platform::InstantiateOptions options;
  options.parent = GetSceneObjectRef();
  options.position = position;
  options.rotation = platform::Quaternion::Identity();
  auto explosion = platform::Instantiate(explosionPrefab, std::move(options));
  if (explosion) _instantiatedExplosions.push_back(explosion);
  const PlayersManager& players = PlayersManager::Instance();
  // Only a shooter who is playing hears the explosion; the effect itself does not depend on the
  // role.
  if (players.IsLocalPlayerShooter() && players.IsLocalPlayerPlaying())
    PlayInGameSound(&SFXInGameEvents::enemyExplosion, position);
}

void ExplosionsManager::ResetExplosionsManager() {
  for (const auto& explosion : _instantiatedExplosions)
    if (explosion) platform::Destroy(explosion);
  _instantiatedExplosions.clear();
}

void ExplosionsManager::Update() {
  if (_paused) return;
  // Negative, so the explosions move against their own forward axis: speed 10 and a frame of 0.02
  // s give -0.2 units.
  const float step = -_speed * platform::Device::Current().GetTime().DeltaTime();
  for (std::size_t i = 0; i < _instantiatedExplosions.size();) {
    auto& explosion = _instantiatedExplosions[i];
    if (!explosion) {
      // The next entry slides into slot i, so the index stays put; advancing it would skip that
      // entry for this frame.
      _instantiatedExplosions.erase(_instantiatedExplosions.begin() + static_cast<long>(i));
      continue;
    }
    auto& transform = explosion->GetTransform();
    transform.SetPosition(transform.Position() + transform.Forward() * step);
    ++i;
  }
}
