/*
 * Forwards a call to the assigned event, or does nothing without one.
 */
#include "app/ui/GameEventRaiser.h"

void GameEventRaiser::Raise() {
  if (eventToRaise) eventToRaise->Raise();
}
