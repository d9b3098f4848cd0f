/*
 * Carries one chest from roll to credit: AddRewardToQueue rolls it and starts its write,
 * CheckForPendingReward offers it, and RedeemReward has the backend credit it, after which the
 * local copy is dropped. Initialize has to run first, since it supplies the provider and the
 * tables. Two flags steer the asynchronous steps: _isPendingRewardStored tells whether the backend
 * has the chest, and _isRedeeming blocks offers and a second redemption. Failures while storing or
 * redeeming are logged and leave the chest pending.
 */
#include "progression/RewardManager.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "app/analytics/QyrAnalytics.h"
#include "platform/engine/Device.h"
#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Logger.h"
#include "progression/InventoryManager.h"
#include "progression/Reward.h"
#include "progression/RewardRandom.h"

namespace {

platform::DeviceLocal<platform::Event<const RewardData&>> rewardAvailable;

void LogCreditError(const std::exception& error) {
  platform::LogError(std::string("RewardManager::CreditReward: Error crediting reward ") + error.what());
}

}  // namespace

platform::Event<const RewardData&>& RewardManager::OnRewardAvailable() {
  return *rewardAvailable;
}

platform::Task<void> RewardManager::Initialize(std::shared_ptr<IRewardDataProvider> provider) {
  _rewardDataProvider = std::move(provider);
  std::optional<RewardProbabilities> probabilities = co_await _rewardDataProvider->GetRewardUpgradeProbabilitiesAsync();
  // Without tables the pointer is null and loading goes on; a later roll then throws, which
  // AddRewardToQueue logs, leaving no chest pending.
  _probabilities = probabilities ? std::make_shared<const RewardProbabilities>(std::move(*probabilities)) : nullptr;
  co_await FetchPlayerRewardData();
}

platform::Task<void> RewardManager::FetchPlayerRewardData() {
  _pityProgression = co_await _rewardDataProvider->GetPlayerPityProgression();
  std::optional<RewardData> stored = co_await _rewardDataProvider->GetPlayerRewardQueueAsync();
  // Checked before the assignment below, so a refused chest does not replace the one held.
  if (stored && !stored->HasAllResults())
    throw std::runtime_error("RewardManager::FetchPlayerRewardData : the stored chest does not hold four results");
  _playerRewardData = std::move(stored);
  _isPendingRewardStored = _playerRewardData.has_value();
}

void RewardManager::CheckForPendingReward() {
  if (!_playerRewardData || _isRedeeming) return;
  RetryStoringPendingReward();
  // Listeners get a copy, which stays valid if the pending chest is reset while they run.
  if (OnRewardAvailable().HasListeners()) OnRewardAvailable().Invoke(RewardData(*_playerRewardData));
}

RewardData RewardManager::GenerateNewRewardData() {
  if (!_probabilities) throw std::runtime_error("no reward probabilities in the title data");
  if (!_random) _random = std::make_unique<RewardRandom>(platform::Device::Current().NextSeed());
  Reward reward(RewardQuality::Common, _probabilities, _pityProgression, MAX_ATTEMPT_COUNT, PITY_THRESHOLD, *_random);
  RewardData data;
  // Result i is the quality after attempt i + 1. The fourth attempt also draws the content, so
  // type and amount are read after the loop.
  for (RewardQuality& result : data._rewardResults) {
    reward.AttemptUpgrade();
    result = reward.Quality;
  }
  data._rewardType = reward.Content.ContentType;
  data._rewardQuantity = reward.Content.Amount;
  // _pityProgression does not change here; the new count travels with the chest and is taken over
  // at redemption.
  data._newPityProgression = reward.GetConsecutiveCommonAttempts();
  return data;
}

void RewardManager::AddRewardToQueue() {
  if (_playerRewardData) return;
  try {
    _playerRewardData = GenerateNewRewardData();
  } catch (const std::exception& error) {
    LogCreditError(error);
    return;
  }
  // Cleared before the write starts; the other way round, a write that finishes at once would have
  // its success overwritten.
  _isPendingRewardStored = false;
  _pendingRewardWrite = StorePendingReward(*_playerRewardData);
}

void RewardManager::RetryStoringPendingReward() {
  if (!_playerRewardData || _isPendingRewardStored) return;
  if (_pendingRewardWrite && !_pendingRewardWrite->IsCompleted()) return;
  _pendingRewardWrite = StorePendingReward(*_playerRewardData);
}

// Takes the chest by value, because it is needed after the await, when _playerRewardData may
// already be empty or hold another chest.
platform::Task<bool> RewardManager::StorePendingReward(RewardData rewardData) {
  try {
    co_await _rewardDataProvider->SetPlayerRewardQueueAsync(rewardData);
  } catch (const std::exception& error) {
    LogCreditError(error);
    co_return false;
  }
  // Success counts only if the pending chest still equals the one written.
  if (_playerRewardData == rewardData) _isPendingRewardStored = true;
  co_return true;
}

void RewardManager::RedeemReward() {
  if (!_playerRewardData) {
    platform::LogError("RewardManager::CreditReward - _playerRewardData is null. This should not happen here.");
    return;
  }
  if (_isRedeeming) {
    platform::LogWarning("RewardManager::RedeemReward : the chest is already being redeemed");
    return;
  }
  // Set before Redeem starts, so that a second call is refused while the first waits for the
  // backend.
  _isRedeeming = true;
  Redeem();
}

platform::FireAndForget RewardManager::Redeem() {
  std::optional<RewardData> redeemed;
  try {
    // The backend redeems only what it holds: a write of this chest still under way comes first.
    RetryStoringPendingReward();
    // After the retry an unstored chest has a write, running or just started, so the optional
    // holds a task.
    if (!_isPendingRewardStored) {
      // Named before the await, as g++ wants its temporaries.
      platform::Task<bool> write(*_pendingRewardWrite);
      if (!co_await write) throw std::runtime_error("the chest could not be stored; it stays pending");
    }
    redeemed = co_await _rewardDataProvider->RedeemPendingRewardAsync();
  } catch (const std::exception& error) {
    LogCreditError(error);
    _isRedeeming = false;
    co_return;
  }
  // None: an earlier redemption whose answer was lost has already credited this chest.
  if (!redeemed)
    platform::LogWarning("RewardManager::RedeemReward : the backend held no chest; it was redeemed already");
  // Dropped before the inventory refresh, so a failing refresh cannot keep a credited chest
  // pending.
  _playerRewardData.reset();
  _isPendingRewardStored = false;
  _isRedeeming = false;
  if (redeemed) {
    // The pity count and the analytics come from the chest the backend returned, not from the
    // local copy.
    _pityProgression = redeemed->_newPityProgression;
    const auto& results = redeemed->_rewardResults;
    QyrAnalytics::RewardResultEvent(redeemed->_rewardType, results[0], results[1], results[2], results[3],
                                    redeemed->_rewardQuantity);
  }
  try {
    co_await InventoryManager::Instance().RefreshInventory();
  } catch (const std::exception& error) {
    platform::LogError(std::string("RewardManager::RedeemReward : inventory refresh failed: ") + error.what());
  }
}
