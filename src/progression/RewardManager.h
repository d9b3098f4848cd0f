#pragma once

#include <memory>
#include <optional>

#include "app/common/Singleton.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"
#include "progression/IRewardDataProvider.h"

// The reward chests owner: the odds, the pending chest and the pity count.
class RewardManager : public Singleton<RewardManager> {
 public:
  static constexpr const char* TYPE_NAME = "RewardManager";

  // A failed read of the odds faults the task.
  platform::Task<void> Initialize(std::shared_ptr<IRewardDataProvider> provider);
  // Raises OnRewardAvailable with the pending chest when there is one and someone listens.
  void CheckForPendingReward();
  // Queues a chest for a level-up; this form rolls none yet.
  void AddRewardToQueue();

  const std::optional<RewardData>& PendingReward() const { return pendingReward_; }

  // Class-level: raised when a reward chest is offered.
  static platform::Event<const RewardData&>& OnRewardAvailable();

 private:
  std::shared_ptr<IRewardDataProvider> provider_;
  RewardProbabilities probabilities_;
  std::optional<RewardData> pendingReward_;
  int pityProgression_ = 0;
};
