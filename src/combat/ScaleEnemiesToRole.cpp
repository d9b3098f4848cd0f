/*
 * Moves the listed objects' scale step by step toward the local role's size while a transition
 * runs. A status event starts the transition, and so does enabling the component when the scale is
 * off; Update ends it once a limit is reached.
 */
#include "combat/ScaleEnemiesToRole.h"

#include <algorithm>
#include <cmath>

#include "online/PlayersManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

void ScaleEnemiesToRole::OnEnable() {
  if (playerStatusSo) _listening = playerStatusSo->OnValueChanged.Subscribe([this] { StartTransition(); });
  _scaleDiff = std::abs(driverScale - shooterScale);
  if (objectsToScale.empty() || !objectsToScale.front()) return;
  // The first object stands for the whole list. This check picks up a role change that came while
  // the component was disabled and not subscribed.
  const float scale = objectsToScale.front()->GetTransform().LocalScale().x;
  const PlayersManager& players = PlayersManager::Instance();
  if ((players.IsLocalPlayerDriver() && scale > driverScale) ||
      (players.IsLocalPlayerShooter() && scale < shooterScale))
    StartTransition();
}

void ScaleEnemiesToRole::OnDisable() {
  if (playerStatusSo) playerStatusSo->OnValueChanged.Unsubscribe(_listening);
  _listening = {};
}

void ScaleEnemiesToRole::Update() {
  if (!isInTransition) return;
  const PlayersManager& players = PlayersManager::Instance();
  const bool driver = players.IsLocalPlayerDriver();
  const bool shooter = players.IsLocalPlayerShooter();
  // Sized by the gap between both roles: 0.66 and 1 differ by 0.34, so at speed 1 a 0.02 s frame
  // moves 0.0068 and the whole way takes about a second.
  const float step = _scaleDiff * platform::CurrentTime().DeltaTime() * transitionSpeed;
  const float low = std::min(driverScale, shooterScale);
  const float high = std::max(driverScale, shooterScale);
  for (const auto& object : objectsToScale) {
    if (!object) continue;
    float scale = object->GetTransform().LocalScale().x;
    if (driver && scale > driverScale) scale -= step;
    if (shooter && scale < shooterScale) scale += step;
    // Stops the last step from overshooting, and lands it exactly on a limit so that the end test
    // below can match.
    scale = std::clamp(scale, low, high);
    _scaleToApply = {scale, scale, scale};
    object->GetTransform().SetLocalScale(_scaleToApply);
    if (scale <= low || scale >= high) isInTransition = false;
  }
}
