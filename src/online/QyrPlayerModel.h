#pragma once

#include <cstdint>
#include <string>

#include "app/common/PlayerCharacter.h"
#include "app/common/PlayerColor.h"
#include "app/common/PlayerRole.h"
#include "online/QyrPlayerStateEnum.h"
#include "platform/room/ReplicatedModel.h"

// Everything the other device must know about one player; every property is reliable.
class QyrPlayerModel : public platform::room::ReplicatedModel {
  ROOM_MODEL(QyrPlayerModel)

 public:
  ROOM_META();
  ROOM_PROPERTY(std::string, playfabId, 1);
  ROOM_PROPERTY(PlayerRole, role, 2);
  ROOM_PROPERTY(PlayerColor, color, 3);
  ROOM_PROPERTY(PlayerCharacter, character, 4);
  ROOM_PROPERTY(QyrPlayerStateEnum, state, 5);
  ROOM_PROPERTY(bool, hasPlayedTutorial, 6, {.event = false});
  ROOM_PROPERTY(bool, requestDivorce, 7);
  ROOM_PROPERTY(bool, requestDivorceAck, 8);
  ROOM_PROPERTY(std::string, selectedCar, 9);
  // Room time of the pick in selectedCar, in seconds; 0 for a car restored into a new object.
  ROOM_PROPERTY(double, selectedCarTime, 10, {.event = false});
};
