#include "online/PlayerJoinedPopup.h"

void PlayerJoinedPopup::Init(InitParams /*parameters*/) {}
