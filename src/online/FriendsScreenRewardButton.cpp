/*
 * Shows how far the player is towards the invite reward and lets them claim it. RefreshStatus
 * fetches the progress, sets _isClaimable and picks the picture, from the car icons when the
 * catalog knows the item and otherwise from the web through LoadRewardImage. A press leads to
 * Claim, which asks the backend, records the success in the user data, refreshes the inventory and
 * hands the picture to the reward screen. The hasObtainedFriendsReward flag is what keeps the
 * button hidden afterwards.
 */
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
#include "platform/engine/Time.h"
#include "platform/os/WebImages.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/Texture2D.h"
#include "progression/InventoryManager.h"
#include "progression/PlayFabInventoryUtils.h"

namespace {
bool RewardObtained() {
  return UserDataManager::userData->hasObtainedFriendsReward;
}

bool IsWebAddress(const std::string& url) {
  return url.starts_with("https://") || url.starts_with("http://");
}

// Pictures of other colour types are decoded to full colour.
platform::render::TextureFormat FormatOf(const std::string& format) {
  return format == "RGB24" ? platform::render::TextureFormat::RGB24 : platform::render::TextureFormat::RGBA32;
}
}  // namespace

void FriendsScreenRewardButton::Awake() {
  if (RewardObtained()) GetSceneObject().SetActive(false);
  if (_rewardButton) _rewardButton->onClick.AddListener(this, &FriendsScreenRewardButton::OnButtonPress);
}

// A download cut off here never reaches its own clearing, and a leftover address would make
// ShowRewardPicture skip that picture from then on.
void FriendsScreenRewardButton::OnDisable() {
  // Its routines stop with it.
  _downloading.clear();
}

void FriendsScreenRewardButton::OnDestroy() {
  if (_rewardButton) _rewardButton->onClick.RemoveListener(this, &FriendsScreenRewardButton::OnButtonPress);
}

platform::Task<void> FriendsScreenRewardButton::RefreshStatus() {
  auto self = platform::Ref<FriendsScreenRewardButton>::FromThis(this);
  // Checked before the fetch, so an obtained reward costs no request.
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
  // 3 of 10 fills 0.3. An amount of 0 would divide by zero; it shows as full, which agrees with
  // the claimable test below.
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
      // Both placeholders are replaced as one piece, so a translation must keep them together with
      // the slash: "Invite 3/10".
      _progressText->SetText(StringExtensionMethods::ReplaceAll(
          text, "{currentFriendsAmount}/{rewardFriendsAmount}",
          std::to_string(reward->currentAmount) + "/" + std::to_string(reward->amount)));
    }
  }
  ShowRewardPicture(*reward);
}

// An item in the catalog takes its icon from the car configs and leaves imageUrl unused; the
// address matters only for an item the catalog lacks.
void FriendsScreenRewardButton::ShowRewardPicture(const FriendsReward& reward) {
  const std::optional<platform::Json> item = InventoryManager::Instance().GetCatalogItemById(reward.itemId);
  if (!item) {
    // No routine starts for an empty address, for one already on its way, or while the component
    // is inactive; the picture shown stays.
    if (!reward.imageUrl.empty() && reward.imageUrl != _downloading && IsActiveAndEnabled())
      StartRoutine(LoadRewardImage(reward.imageUrl));
    return;
  }
  const GarageCarConfig* car =
      _garageCarConfigs ? _garageCarConfigs->GetCarConfigByCarName(PlayFabInventoryUtils::GetFriendlyId(*item))
                        : nullptr;
  if (!_carImage) return;
  // A catalog item without a car config clears the picture.
  _carImage->SetSprite(car ? platform::render::SpriteLibrary::Current().Find(car->GetCarIconForColor(PlayerColor::Blue),
                                                                             "FriendsScreenRewardButton")
                           : nullptr);
}

platform::Routine FriendsScreenRewardButton::LoadRewardImage(std::string url) {
  // A cached picture is set at once, without a wait or a request.
  if (auto cached = _cache.find(url); cached != _cache.end()) {
    if (_carImage) _carImage->SetSprite(cached->second);
    co_return;
  }
  if (!IsWebAddress(url)) {
    FailImage(url, "not a web address");
    co_return;
  }
  // Set before the first wait, so that a refresh arriving meanwhile sees the address as taken.
  _downloading = url;
  const auto request = platform::os::WebImages::Current().Download(url);
  // Real time, so the limit of 10 seconds does not depend on frame rate or game speed.
  const double giveUpAt = platform::CurrentTime().RealtimeSinceStartup() + IMAGE_WAIT_SECONDS;
  while (!request.IsDone() && platform::CurrentTime().RealtimeSinceStartup() < giveUpAt) co_await platform::NextFrame{};
  // Cleared before the outcome is looked at: a failed address is neither marked nor cached, so a
  // later refresh tries it again.
  _downloading.clear();
  if (!request.IsDone()) {
    FailImage(url, "no answer within " + std::to_string(static_cast<int>(IMAGE_WAIT_SECONDS)) + " s");
    co_return;
  }
  if (const std::string* error = request.Error()) {
    FailImage(url, *error);
    co_return;
  }
  const platform::os::WebImage& image = *request.Result();
  // Checked before a texture is built. Sides of exactly 2048 and exactly 8,388,608 bytes (8 << 20)
  // still pass.
  if (image.width > MAX_IMAGE_SIDE || image.height > MAX_IMAGE_SIDE || image.bytes.size() > MAX_IMAGE_BYTES) {
    FailImage(url, "the picture is too large (" + std::to_string(image.width) + "x" + std::to_string(image.height) +
                       ", " + std::to_string(image.bytes.size()) + " bytes)");
    co_return;
  }
  auto texture = std::make_shared<platform::render::Texture2D>(image.width, image.height, FormatOf(image.format), url);
  platform::render::SpritePtr sprite = texture->CreateSprite({0.5f, 0.5f});
  _cache[url] = sprite;
  if (_carImage) _carImage->SetSprite(sprite);
}

void FriendsScreenRewardButton::FailImage(const std::string& url, const std::string& error) {
  platform::LogError("Failed to fetch reward image from url: " + url + ": " + error);
}

void FriendsScreenRewardButton::OnButtonPress() {
  // False until a RefreshStatus has found enough friends, so earlier presses do nothing.
  if (_isClaimable) Claim();
}

platform::FireAndForget FriendsScreenRewardButton::Claim() {
  auto self = platform::Ref<FriendsScreenRewardButton>::FromThis(this);
  LoadingScreen::ShowOld("");
  const bool claimed = co_await ClaimFriendsReward();
  if (!self) co_return;
  // _isClaimable is left alone, so the player can press again after a refusal.
  if (!claimed) {
    LoadingScreen::HideOld();
    co_return;
  }
  // Set as soon as the claim succeeds, so that a RefreshStatus during the inventory wait already
  // hides the button.
  UserDataManager::userData->hasObtainedFriendsReward = true;
  co_await InventoryManager::Instance().RefreshInventory();
  // Checked again, because the second wait gives the component another chance to be destroyed.
  if (!self) co_return;
  if (auto lobby = platform::Ref<LobbyManager>(_lobbyManager.lock())) lobby->RefreshDisplay();
  if (_rewardScreen) {
    // The sprite goes over before PlayIn, so the reveal shows the same car as this button.
    _rewardScreen->SetCarSprite(_carImage ? _carImage->GetSprite() : nullptr);
    _rewardScreen->PlayIn();
  }
  GetSceneObject().SetActive(false);
  LoadingScreen::HideOld();
}

// A claim can fail in two ways, a thrown BackendException or a reply whose "Error" is an object;
// both are logged and give false. A reply with "Error" null or absent counts as granted.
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
