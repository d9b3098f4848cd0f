#include "run/DuoToBeatController.h"

void DuoToBeatController::Init() {}
