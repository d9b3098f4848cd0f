#include "online/Lobby.h"

#include "app/AppController.h"
#include "app/Menu.h"
