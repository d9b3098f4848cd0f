#pragma once

#include "app/audio/SFXInGameEvents.h"
#include "platform/engine/Vector3.h"

// Plays one of the in-game sound table's events at a world position; silent before the table and the
// audio front end exist.
void PlayInGameSound(platform::audio::EventReference SFXInGameEvents::*event, platform::Vector3 position);
