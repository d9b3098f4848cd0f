#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "app/common/Singleton.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"
#include "progression/IRewardDataProvider.h"
#include "progression/IRewardRandom.h"
#include "progression/RewardData.h"
#include "progression/RewardProbabilities.h"

// Owner of the player's single pending chest: rolls it at a level-up, keeps it stored, offers it to
// the lobby and redeems it when the chest screen is done.
class RewardManager : public Singleton<RewardManager> {
 public:
  static constexpr const char* TYPE_NAME = "RewardManager";
  static constexpr std::int32_t MAX_ATTEMPT_COUNT = 4;
  static constexpr std::int32_t PITY_THRESHOLD = 10;

  // Keeps the store and loads the tables, the pity count and the pending chest; a failed read
  // fails the task.
  platform::Task<void> Initialize(std::shared_ptr<IRewardDataProvider> provider);
  // Offers the pending chest when someone listens, unless it is being redeemed; also retries
  // storing a chest whose write failed.
  void CheckForPendingReward();
  // Rolls and stores a new chest unless one is pending; the chest is pending before the write
  // starts. A failed write is retried at the next offer or redemption.
  void AddRewardToQueue();
  // Has the backend credit the stored chest, store its pity count and clear it in one step. A
  // redemption that did not credit keeps the chest pending.
  void RedeemReward();
  // Rolls one chest from the tables and the pity count; stores nothing. Throws without tables.
  RewardData GenerateNewRewardData();
  // Reads the pity count, then the pending chest.
  platform::Task<void> FetchPlayerRewardData();

  // Replaces the draws of the rolls to come, for a roll scripted by a test.
  void SetRandom(std::unique_ptr<IRewardRandom> random) { _random = std::move(random); }

  const std::optional<RewardData>& PendingReward() const { return _playerRewardData; }
  std::int32_t PityProgression() const { return _pityProgression; }
  bool IsRedeeming() const { return _isRedeeming; }

  // Class-level: the offer of the pending chest.
  static platform::Event<const RewardData&>& OnRewardAvailable();

 private:
  // Writes the pending chest; false (logged) when the write failed.
  platform::Task<bool> StorePendingReward(RewardData rewardData);
  // Starts the write of a pending chest that is not stored, unless one is under way.
  void RetryStoringPendingReward();
  platform::FireAndForget Redeem();

  std::shared_ptr<const RewardProbabilities> _probabilities;
  std::int32_t _pityProgression = 0;
  std::optional<RewardData> _playerRewardData;
  std::shared_ptr<IRewardDataProvider> _rewardDataProvider;
  // Made at the first roll, so that a session without chests draws no seed.
  std::unique_ptr<IRewardRandom> _random;
  bool _isPendingRewardStored = false;
  std::optional<platform::Task<bool>> _pendingRewardWrite;
  bool _isRedeeming = false;
};
