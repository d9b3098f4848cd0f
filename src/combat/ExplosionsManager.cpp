#include "combat/ExplosionsManager.h"

void ExplosionsManager::ResetExplosionsManager() {}
