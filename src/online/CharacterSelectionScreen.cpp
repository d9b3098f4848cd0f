#include "online/CharacterSelectionScreen.h"

void CharacterSelectionScreen::Init(Parameters /*parameters*/) {}
