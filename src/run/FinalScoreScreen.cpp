#include "run/FinalScoreScreen.h"

void FinalScoreScreen::Init(InitParams /*parameters*/) {}
