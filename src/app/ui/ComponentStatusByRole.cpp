/*
 * Switches a list of components on or off by comparing the local player's role with the wanted
 * one. Enabling evaluates at once as well as subscribing, because a role set earlier raises no new
 * change.
 */
#include "app/ui/ComponentStatusByRole.h"

#include "online/PlayersManager.h"

void ComponentStatusByRole::OnEnable() {
  if (playerStatus) playerStatus->OnValueChanged.Subscribe(this, &ComponentStatusByRole::Evaluate);
  Evaluate();
}

void ComponentStatusByRole::OnDisable() {
  if (playerStatus) playerStatus->OnValueChanged.Unsubscribe(this, &ComponentStatusByRole::Evaluate);
}

void ComponentStatusByRole::OnEventRaised(platform::gameevents::GameEvent&) {
  Evaluate();
}

void ComponentStatusByRole::Evaluate() {
  const bool enable = PlayersManager::Instance().LocalPlayerRole() == enableIfPlayerIs;
  for (const auto& component : components)
    if (component) component->SetEnabled(enable);
}
