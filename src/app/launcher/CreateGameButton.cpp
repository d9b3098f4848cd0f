/*
 * Follows groupsChanged while enabled to choose its label, and reports a click under the label
 * shown at that moment, so the analytics name changes with the text.
 */
#include "app/launcher/CreateGameButton.h"

#include "app/analytics/QyrAnalytics.h"

void CreateGameButton::OnEnable() {
  groupsChanged().Subscribe(this, &CreateGameButton::GroupsUpdated);
}

void CreateGameButton::OnDisable() {
  groupsChanged().Unsubscribe(this, &CreateGameButton::GroupsUpdated);
}

void CreateGameButton::OnClick() {
  QyrAnalytics::ButtonEvent(buttonText->GetText());
}

void CreateGameButton::GroupsUpdated(bool hasGroups) {
  buttonText->SetText(hasGroups ? "NOUVEAU DUO" : "JOUER");
}
