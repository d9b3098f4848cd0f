/*
 * Subscribes to the variable on enable and unsubscribes on disable, so the variable, which
 * outlives the scene, keeps no callback into a disabled listener.
 */
#include "app/components/GameVariableListener.h"

#include "platform/engine/Logger.h"

void GameVariableListener::OnEnable() {
  if (!variable) {
    platform::LogError("GameVariableListener on " + Name() + " has no variable to listen to");
    return;
  }
  variable->OnValueChanged.Subscribe(this, &GameVariableListener::OnVariableChanged);
}

void GameVariableListener::OnDisable() {
  if (variable) variable->OnValueChanged.Unsubscribe(this, &GameVariableListener::OnVariableChanged);
}

void GameVariableListener::OnVariableChanged() {
  action.Invoke();
}
