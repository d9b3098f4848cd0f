#include "online/PairingScreenHandler.h"

void PairingScreenHandler::Init(Parameters /*parameters*/) {}
