#include "run/SwitchController.h"

void SwitchController::ResetSwitch(bool) {}
