#pragma once

#include <memory>
#include <optional>

#include "online/FriendsReward.h"
#include "online/FriendsRewardScreen.h"
#include "platform/engine/Component.h"
#include "platform/engine/Task.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/GarageCarConfigs.h"

class LobbyManager;

// The invite-friends reward on the friends screen: progress while too few friends are counted, then a
// claim that reveals the car; gone for good once the record says the reward was obtained.
class FriendsScreenRewardButton : public platform::Component {
 public:
  std::shared_ptr<const GarageCarConfigs> _garageCarConfigs;
  platform::Ref<FriendsRewardScreen> _rewardScreen;
  platform::Ref<platform::ui::Image> _carImage;
  platform::Ref<platform::ui::Text> _progressText;
  platform::Ref<platform::ui::Button> _rewardButton;
  platform::Ref<platform::ui::Image> _progressImage;
  platform::Ref<platform::ui::Image> _background;
  platform::render::SpritePtr _backgroundBase;
  platform::render::SpritePtr _backgroundClaimable;
  bool _isClaimable = false;
  std::optional<FriendsReward> _lastRewardState;
  // Held weakly: the lobby goes before the app's screens at shutdown.
  std::weak_ptr<LobbyManager> _lobbyManager;

  void Awake() override;
  void OnDestroy() override;
  platform::Task<void> RefreshStatus();
  void OnButtonPress();
  // The backend grants the reward car; false (logged) when it refuses.
  static platform::Task<bool> ClaimFriendsReward();

 private:
  platform::FireAndForget Claim();
  void ShowRewardPicture(const FriendsReward& reward);
};
