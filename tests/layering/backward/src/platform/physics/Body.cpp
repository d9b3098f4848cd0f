#include "platform/physics/Body.h"

#include "app/Menu.h"
