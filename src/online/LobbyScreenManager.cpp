/*
 * Switches the lobby between its tabs, reporting each change to analytics and to subscribers, and
 * refreshes the currency displays whenever the inventory changes. Start goes through the same
 * switch as later requests, so the first tab is also reported and announced.
 */
#include "online/LobbyScreenManager.h"

#include <stdexcept>

#include "app/analytics/QyrAnalytics.h"
#include "online/LobbyCurrencyDisplay.h"
#include "progression/InventoryManager.h"

namespace {
const char* ScreenEventName(LobbyScreenType type) {
  switch (type) {
    case LobbyScreenType::Lobby: return "Lobby";
    case LobbyScreenType::Garage: return "Garage";
    case LobbyScreenType::Mission: return "Missions";
    case LobbyScreenType::Reward: return "Reward";
    case LobbyScreenType::Leaderboard: return "Rank";
  }
  throw std::out_of_range("newLobbyScreenType");
}
}  // namespace

void LobbyScreenManager::Awake() {
  _currentLobbyScreenType = LobbyScreenType::Lobby;
  InventoryManager::Instance().OnInventoryUpdatedEvent.Subscribe(this, &LobbyScreenManager::RefreshCurrencyDisplays);
}

void LobbyScreenManager::OnDestroy() {
  InventoryManager::Instance().OnInventoryUpdatedEvent.Unsubscribe(this, &LobbyScreenManager::RefreshCurrencyDisplays);
}

void LobbyScreenManager::Start() {
  SwitchScreenTo(_currentLobbyScreenType);
}

void LobbyScreenManager::SwitchScreenTo(LobbyScreenType newLobbyScreenType) {
  const char* name = ScreenEventName(newLobbyScreenType);
  QyrAnalytics::ScreenEvent(name);
  auto target = _screens.find(newLobbyScreenType);
  // Checked before anything is hidden, so a missing configuration leaves the current tab showing.
  if (target == _screens.end()) {
    throw std::out_of_range("LobbyScreenManager::SwitchScreenTo : no ScreenConfig for " +
                            platform::EnumToString(newLobbyScreenType));
  }
  // Hides the others whatever their state, so Start needs no known initial visibility.
  for (const auto& [type, config] : _screens) {
    if (type != newLobbyScreenType) config.Hide();
  }
  target->second.Show();
  _currentLobbyScreenType = newLobbyScreenType;
  // Raised last, so handlers that read CurrentLobbyScreenType get the new tab; selecting the
  // current tab again raises it too.
  OnLobbyScreenChanged->Invoke(newLobbyScreenType);
}

void LobbyScreenManager::RefreshCurrencyDisplays() {
  for (const auto& display : _currencyDisplays) {
    // Empty references are skipped.
    if (display) display->Refresh();
  }
}
