#pragma once

#include <map>
#include <vector>

#include "online/LobbyScreenType.h"
#include "online/ScreenConfig.h"
#include "platform/engine/Component.h"
#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Event.h"

class LobbyCurrencyDisplay;

// The root of the whole lobby screen: shows one tab at a time.
class LobbyScreenManager : public platform::Component {
 public:
  // Every tab change, on this device.
  static inline platform::DeviceLocal<platform::Event<LobbyScreenType>> OnLobbyScreenChanged;

  std::map<LobbyScreenType, ScreenConfig> _screens;
  std::vector<platform::Ref<LobbyCurrencyDisplay>> _currencyDisplays;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Throws std::out_of_range for a value outside the five tabs or a tab without a configuration.
  void SwitchScreenTo(LobbyScreenType newLobbyScreenType);
  void RefreshCurrencyDisplays();
  LobbyScreenType CurrentLobbyScreenType() const { return _currentLobbyScreenType; }

 private:
  LobbyScreenType _currentLobbyScreenType = LobbyScreenType::Lobby;
};
