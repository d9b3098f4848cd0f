#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "online/FriendsReward.h"
#include "online/FriendsRewardScreen.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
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
  // What a picture named by the backend may cost: the address comes from outside the app.
  static constexpr int MAX_IMAGE_SIDE = 2048;
  static constexpr std::size_t MAX_IMAGE_BYTES = std::size_t{8} << 20;
  static constexpr double IMAGE_WAIT_SECONDS = 10;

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
  // Downloaded pictures by address, for the life of the component.
  std::map<std::string, platform::render::SpritePtr> _cache;
  // Held weakly: the lobby goes before the app's screens at shutdown.
  std::weak_ptr<LobbyManager> _lobbyManager;

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;
  platform::Task<void> RefreshStatus();
  void OnButtonPress();
  // The backend grants the reward car; false (logged) when it refuses.
  static platform::Task<bool> ClaimFriendsReward();
  // Shows the picture at that web address, downloaded once; a failure is logged and keeps the picture shown.
  platform::Routine LoadRewardImage(std::string url);

 private:
  platform::FireAndForget Claim();
  void ShowRewardPicture(const FriendsReward& reward);
  void FailImage(const std::string& url, const std::string& error);

  // The address being downloaded, so that overlapping refreshes fetch it once.
  std::string _downloading;
};
