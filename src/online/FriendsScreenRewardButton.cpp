#include "online/FriendsScreenRewardButton.h"

#include <string>

#include "app/common/StringExtensionMethods.h"
#include "app/common/Utils.h"
#include "app/screens/LoadingScreen.h"
#include "online/LobbyManager.h"
#include "online/PlayFabLogin.h"
#include "online/UserDataManager.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendError.h"
#include "platform/engine/Logger.h"
#include "platform/render/SpriteLibrary.h"
#include "progression/InventoryManager.h"
#include "progression/PlayFabInventoryUtils.h"

namespace {
bool RewardObtained() {
  return UserDataManager::userData->hasObtainedFriendsReward;
}
}  // namespace

void FriendsScreenRewardButton::Awake() {
  if (RewardObtained()) GetSceneObject().SetActive(false);
  if (_rewardButton) _rewardButton->onClick.AddListener(this, &FriendsScreenRewardButton::OnButtonPress);
}

void FriendsScreenRewardButton::OnDestroy() {
  if (_rewardButton) _rewardButton->onClick.RemoveListener(this, &FriendsScreenRewardButton::OnButtonPress);
}

platform::Task<void> FriendsScreenRewardButton::RefreshStatus() {
  auto self = platform::Ref<FriendsScreenRewardButton>::FromThis(this);
  if (RewardObtained()) {
    GetSceneObject().SetActive(false);
    co_return;
  }
  const std::optional<FriendsReward> reward = co_await UserDataManager::GetFriendsRewardInfo();
  if (!self) co_return;
  if (!reward) {
    GetSceneObject().SetActive(false);
    co_return;
  }
  _lastRewardState = reward;
  if (_progressImage)
    _progressImage->SetFillAmount(
        reward->amount > 0 ? static_cast<float>(reward->currentAmount) / static_cast<float>(reward->amount) : 1.0f);
  _isClaimable = reward->currentAmount >= reward->amount;
  if (_background) _background->SetSprite(_isClaimable ? _backgroundClaimable : _backgroundBase);
  if (_progressText) {
    if (_isClaimable) {
      _progressText->SetText(Utils::GetTranslationText("friends_reward_claimable", false, "Press to\nobtain"));
    } else {
      const std::string text = Utils::GetTranslationText(
          "friends_reward", false, "Invite {currentFriendsAmount}/{rewardFriendsAmount}\nfriends to claim");
      _progressText->SetText(StringExtensionMethods::ReplaceAll(
          text, "{currentFriendsAmount}/{rewardFriendsAmount}",
          std::to_string(reward->currentAmount) + "/" + std::to_string(reward->amount)));
    }
  }
  ShowRewardPicture(*reward);
}

void FriendsScreenRewardButton::ShowRewardPicture(const FriendsReward& reward) {
  const std::optional<platform::Json> item = InventoryManager::Instance().GetCatalogItemById(reward.itemId);
  if (!item) {
    if (!reward.imageUrl.empty())
      platform::LogWarning("FriendsScreenRewardButton : pictures by address are not shown, " + reward.imageUrl);
    return;
  }
  const GarageCarConfig* car =
      _garageCarConfigs ? _garageCarConfigs->GetCarConfigByCarName(PlayFabInventoryUtils::GetFriendlyId(*item))
                        : nullptr;
  if (!_carImage) return;
  _carImage->SetSprite(car ? platform::render::SpriteLibrary::Current().Find(car->GetCarIconForColor(PlayerColor::Blue),
                                                                             "FriendsScreenRewardButton")
                           : nullptr);
}

void FriendsScreenRewardButton::OnButtonPress() {
  if (_isClaimable) Claim();
}

platform::FireAndForget FriendsScreenRewardButton::Claim() {
  auto self = platform::Ref<FriendsScreenRewardButton>::FromThis(this);
  LoadingScreen::ShowOld("");
  const bool claimed = co_await ClaimFriendsReward();
  if (!self) co_return;
  if (!claimed) {
    LoadingScreen::HideOld();
    co_return;
  }
  UserDataManager::userData->hasObtainedFriendsReward = true;
  co_await InventoryManager::Instance().RefreshInventory();
  if (!self) co_return;
  if (auto lobby = platform::Ref<LobbyManager>(_lobbyManager.lock())) lobby->RefreshDisplay();
  if (_rewardScreen) {
    _rewardScreen->SetCarSprite(_carImage ? _carImage->GetSprite() : nullptr);
    _rewardScreen->PlayIn();
  }
  GetSceneObject().SetActive(false);
  LoadingScreen::HideOld();
}

platform::Task<bool> FriendsScreenRewardButton::ClaimFriendsReward() {
  const auto& key = *PlayFabLogin::playerEntityKey;
  const platform::backend::EntityKey entity = key ? *key : platform::backend::EntityKey{};
  try {
    const platform::Json reply = co_await platform::backend::BackendClient::Current().ExecuteFunction(
        entity, "ClaimFriendsReward", std::nullopt, true);
    // A fault inside the function undid its grant: not a claim.
    if (auto error = reply.find("Error"); error != reply.end() && error->is_object()) {
      platform::LogError("Failed to claim reward: " + error->dump());
      co_return false;
    }
  } catch (const platform::backend::BackendException& error) {
    platform::LogError("Failed to claim reward: " + error.Error().Report());
    co_return false;
  }
  co_return true;
}
