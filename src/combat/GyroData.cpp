#include "combat/GyroData.h"

void GyroData::StartGameplay(bool isLocalPlayerDriver) {
  _isLocalPlayerDriver = isLocalPlayerDriver;
}
