#include "progression/RewardManager.h"

#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Logger.h"

namespace {
platform::DeviceLocal<platform::Event<const RewardData&>> rewardAvailable;
}

platform::Event<const RewardData&>& RewardManager::OnRewardAvailable() {
  return *rewardAvailable;
}

platform::Task<void> RewardManager::Initialize(std::shared_ptr<IRewardDataProvider> provider) {
  provider_ = provider;
  if (auto probabilities = co_await provider_->GetRewardProbabilitiesAsync())
    probabilities_ = std::move(*probabilities);
  pendingReward_ = co_await provider_->GetPlayerRewardQueueAsync();
  pityProgression_ = co_await provider_->GetPlayerPityProgressionAsync();
}

void RewardManager::CheckForPendingReward() {
  if (pendingReward_ && OnRewardAvailable().HasListeners()) OnRewardAvailable().Invoke(*pendingReward_);
}

void RewardManager::AddRewardToQueue() {
  platform::LogWarning("RewardManager::AddRewardToQueue : the reward chest is not available yet");
}
