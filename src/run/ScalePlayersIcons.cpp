/*
 * Start applies one uniform scale chosen by the local character; a later character change needs
 * another ScaleIcon call.
 */
#include "run/ScalePlayersIcons.h"

#include "online/PlayersManager.h"
#include "platform/engine/Transform.h"

void ScalePlayersIcons::ScaleIcon() {
  const bool alice = PlayersManager::Instance().GetLocalPlayerSafeCharacter() == PlayerCharacter::Alice;
  const float s = alice ? scaleForGirl : scaleForGuy;
  GetTransform().SetLocalScale({s, s, s});
}
