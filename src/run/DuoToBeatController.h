#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"
#include "progression/LeaderboardEntry.h"

struct GarageCarConfigs;
class DuoToBeatWidgetHandler;

// The HUD's widget of the next duo of the leaderboard the run can overtake; it climbs the list as the
// run's score passes each duo and hides when none is left above.
class DuoToBeatController : public platform::Component {
 public:
  platform::Ref<DuoToBeatWidgetHandler> _widgetHandler;
  std::shared_ptr<const GarageCarConfigs> _garageCarConfigs;
  std::string _statementKey = "leaderboard_duo_to_beat";
  float _widgetInDuration = 0.8f;  // seconds
  float _widgetXPositionOffset = -500;
  float _widgetOutDuration = 0.15f;
  float _widgetScaleUpDuration = 0.5f;
  float _widgetScaleUp = 1.1f;
  float _widgetTimeBetweenScaleAndHide = 0.2f;

  // At every start of play: the leaderboard's list, the duo's stored best and the first target.
  void Init();
  void SetWidgetVisibility(bool isVisible);
  void OnScoreChanged(int score);

  bool IsVisible() const { return _isVisible; }
  int NextScoreToBeat() const { return _nextScoreToBeat; }

 private:
  void SearchTarget(int score);
  void ShowTarget(const LeaderboardEntry& row);
  void Show();
  void Hide();

  platform::tween::Tween _currentWidgetTween;
  // The leaderboard's own list, rank 1 first; a merge during the run empties it.
  std::shared_ptr<const std::vector<LeaderboardEntry>> _leaderboardEntries;
  bool _isVisible = false;
  int _nextScoreIndex = 0;
  int _nextScoreToBeat = 0;
  int _bestDuoScore = 0;
  bool _isInitialized = false;
};
