#include "online/Lobby.h"

#include "app/AppController.h"
