#include "app/AppController.h"

#include "online/Lobby.h"
