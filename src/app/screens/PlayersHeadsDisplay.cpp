/*
 * Dresses two heads and their bubbles from role, colour and character. The SetImages without
 * arguments gathers these from PlayersManager and passes them to the other overload, which works
 * out who drives and who shoots, then has SetHead choose the sprites and ScaleAll size the groups.
 * Unset images and groups are skipped.
 */
#include "app/screens/PlayersHeadsDisplay.h"

#include "online/PlayersManager.h"
#include "platform/engine/Vector3.h"

namespace {

void ScaleAll(const platform::Ref<platform::SceneObject>& object, float scale) {
  if (object) object->GetTransform().SetLocalScale(platform::Vector3(scale, scale, scale));
}

}  // namespace

void PlayersHeadsDisplay::SetImages() {
  const PlayersManager& players = PlayersManager::Instance();
  SetImages(players.GetShooterColor(), !players.IsLocalPlayerShooter(), players.GetLocalPlayerSafeCharacter(),
            players.GetMateSafeCharacter());
}

void PlayersHeadsDisplay::SetImages(PlayerColor shooterColor, bool localPlayerDrives, PlayerCharacter localCharacter,
                                    PlayerCharacter mateCharacter) {
  // Only the shooter's colour is given, and the driver gets the opposite one. With
  // localPlayerDrives true, a local Alice and a mate Bob, the driver's head is Alice at group
  // scale 2.0 and the shooter's is Bob at 1.1.
  PlayerColor driverColor = PlayersManager::GetOppositeColor(shooterColor);
  PlayerCharacter driverCharacter = localPlayerDrives ? localCharacter : mateCharacter;
  PlayerCharacter shooterCharacter = localPlayerDrives ? mateCharacter : localCharacter;
  SetHead(driverHead, driverBubble, driverColor, driverCharacter);
  SetHead(shooterHead, shooterBubble, shooterColor, shooterCharacter);
  ScaleAll(localPlayerDrives ? driverGroup : shooterGroup, 2.0f);
  ScaleAll(localPlayerDrives ? shooterGroup : driverGroup, 1.1f);
}

void PlayersHeadsDisplay::SetHead(const platform::Ref<platform::ui::Image>& head,
                                  const platform::Ref<platform::ui::Image>& bubble, PlayerColor color,
                                  PlayerCharacter character) const {
  bool blue = color == PlayerColor::Blue;
  bool alice = character == PlayerCharacter::Alice;
  if (head) {
    head->SetSprite(blue ? (alice ? aliceBlue : bobBlue) : (alice ? alicePink : bobPink));
    // Bob's scale is written as 1.0 rather than left alone, so a head that showed Alice before
    // does not keep aliceScale.
    ScaleAll(head->GetSceneObjectRef(), alice ? aliceScale : 1.0f);
  }
  if (bubble) bubble->SetSprite(blue ? blueBubble : pinkBubble);
}
