#include "progression/RewardScreen.h"

void RewardScreen::Init(InitParams /*parameters*/) {}
