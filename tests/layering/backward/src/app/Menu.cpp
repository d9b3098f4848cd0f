#include "app/Menu.h"

#include "online/Lobby.h"
