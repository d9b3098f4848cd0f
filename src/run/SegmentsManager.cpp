#include "run/SegmentsManager.h"

// Stand-in until the road is built: no road.
void SegmentsManager::StartGameplay(bool, bool) {}
float SegmentsManager::OnPlayerJoin(bool, bool) {
  return 0;
}
void SegmentsManager::OnSwitch(bool) {}
void SegmentsManager::Pause(bool) {}
void SegmentsManager::ResetSegmentsManager() {}
void SegmentsManager::UpdateSpeed(float) {}
void SegmentsManager::OnEnemyKilled() {}
void SegmentsManager::OnTutorialEnded() {}
std::optional<std::string> SegmentsManager::CurrentLoopName() const {
  return std::nullopt;
}
std::optional<std::string> SegmentsManager::CurrentSegmentName() const {
  return std::nullopt;
}
std::optional<std::string> SegmentsManager::CurrentBlockName() const {
  return std::nullopt;
}
float SegmentsManager::DistanceTraveled() const {
  return 0;
}
