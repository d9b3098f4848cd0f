#include "progression/PlayFabRewardDataProvider.h"

#include "online/QyrPlayFabAPI.h"

platform::Task<std::optional<RewardProbabilities>> PlayFabRewardDataProvider::GetRewardProbabilitiesAsync() {
  return QyrPlayFabAPI::TitleData::GetRewardProbabilitiesAsync();
}

platform::Task<std::optional<RewardData>> PlayFabRewardDataProvider::GetPlayerRewardQueueAsync() {
  return QyrPlayFabAPI::PlayerData::GetPlayerRewardQueueAsync();
}

platform::Task<int> PlayFabRewardDataProvider::GetPlayerPityProgressionAsync() {
  return QyrPlayFabAPI::PlayerData::GetPlayerPityProgressionAsync();
}
