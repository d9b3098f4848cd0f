/*
 * Keeps one leaderboard row ahead of the run's score as the target and shows the points still
 * missing. Init takes the list and the first target, OnScoreChanged moves on once the score
 * exceeds the target, and Show and Hide slide the widget in and out. The search walks towards
 * index 0, so a falling score brings no lower row back until Init runs again. Score updates count
 * while the widget is visible.
 */
#include "run/DuoToBeatController.h"

#include <algorithm>

#include "app/common/StringExtensionMethods.h"
#include "app/common/Utils.h"
#include "online/UserDataManager.h"
#include "platform/engine/Logger.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/tween/TransformTweens.h"
#include "progression/GarageCarConfigs.h"
#include "progression/LeaderboardManager.h"
#include "run/DuoToBeatWidgetHandler.h"

void DuoToBeatController::Init() {
  if (!_garageCarConfigs || _garageCarConfigs->CarConfigs.empty()) {
    platform::LogError("DuoToBeatController::Init : No car configs found in _garageCarConfigs.");
  }
  const auto& leaderboard = LeaderboardManager::Instance();
  _leaderboardEntries = leaderboard.GetAllLeaderboardEntries();
  // One past the last row: the search looks above the held index, and the lowest row may be the target.
  _nextScoreIndex = static_cast<int>(_leaderboardEntries->size());
  _bestDuoScore = 0;
  // Without a pairing, or without a stored score for the duo, the best stays 0 and the search
  // starts from the lowest row with a positive score.
  if (const auto& pairing = UserDataManager::userData->pairedWith) {
    if (auto held = leaderboard.TryGetBestScoreForDuo(pairing->mateShortId)) _bestDuoScore = held->Score;
  }
  if (_widgetHandler) _widgetHandler->SetStatement(Utils::GetTranslationText(_statementKey, true));
  SearchTarget(_bestDuoScore);
  if (_widgetHandler) _widgetHandler->SetScore(_nextScoreToBeat);
  _isInitialized = true;
}

void DuoToBeatController::OnScoreChanged(int score) {
  if (!_isVisible) return;
  // Strictly below: with a target of 500, a score of 500 keeps it and shows 0, while 501 looks for
  // a higher row.
  if (_nextScoreToBeat < score) SearchTarget(score);
  if (_widgetHandler) _widgetHandler->SetScore(_nextScoreToBeat - score);
}

void DuoToBeatController::SearchTarget(int score) {
  const auto& rows = *_leaderboardEntries;
  // Rank 1 comes first, so walking down from the held index meets the nearest higher score first.
  // With rows 900, 600, 300 and a score of 300, index 2 fails and index 1 is taken; the next
  // search begins at index 0. The min keeps the start inside the list.
  for (int index = std::min(_nextScoreIndex, static_cast<int>(rows.size())) - 1; index >= 0; --index) {
    if (rows[index].Score > score) {
      _nextScoreIndex = index;
      _nextScoreToBeat = rows[index].Score;
      ShowTarget(rows[index]);
      return;
    }
  }
  SetWidgetVisibility(false);
}

void DuoToBeatController::ShowTarget(const LeaderboardEntry& row) {
  if (!_widgetHandler) return;
  _widgetHandler->SetRank(row.Rank);
  _widgetHandler->SetDuoName(row.Player1DisplayName, row.Player2DisplayName);
  if (!_garageCarConfigs || _garageCarConfigs->CarConfigs.empty()) {
    _widgetHandler->SetCarSprite(nullptr);
    return;
  }
  const GarageCarConfig* car = _garageCarConfigs->GetCarConfigByCarName(row.VehicleName);
  // An unknown car name falls back to the first config; the check above guarantees there is one.
  if (!car) car = &_garageCarConfigs->CarConfigs.front();
  _widgetHandler->SetCarSprite(platform::render::SpriteLibrary::Current().Find(
      car->GetCarIconForColor(row.Player1Color), "DuoToBeatController::ShowTarget"));
}

void DuoToBeatController::SetWidgetVisibility(bool isVisible) {
  if (isVisible) {
    if (!_isInitialized) {
      platform::LogWarning(
          "DuoToBeatController::SetWidgetVisibility : Widget is visible but not initialized, consider calling Init() "
          "first. Applying lazy initialization...");
      // Init can itself end in SetWidgetVisibility(false), so the visible flag is set after it
      // returns.
      Init();
    }
    _isVisible = true;
    Show();
  } else {
    _isVisible = false;
    Hide();
  }
}

void DuoToBeatController::Show() {
  _currentWidgetTween.Kill();
  if (!_widgetHandler) return;
  auto& widget = _widgetHandler->GetSceneObject();
  auto& transform = widget.GetTransform();
  widget.SetActive(true);
  // A cancelled hide can leave the widget enlarged or part of the way out, so scale and x start
  // afresh.
  transform.SetLocalScale({1, 1, 1});
  auto position = transform.LocalPosition();
  position.x = _widgetXPositionOffset;
  transform.SetLocalPosition(position);
  _currentWidgetTween =
      platform::tween::LocalMoveX(transform, 0, _widgetInDuration).SetEase(platform::tween::Ease::InOutQuad);
}

// A chain: scale up, wait, slide out, then restore the scale and deactivate. With the default
// values it lasts 0.5 + 0.2 + 0.15 = 0.85 seconds.
void DuoToBeatController::Hide() {
  _currentWidgetTween.Kill();
  if (!_widgetHandler) return;
  auto& transform = _widgetHandler->GetSceneObject().GetTransform();
  // Each stage is held as the running one, so a show during any of them cancels the rest.
  _currentWidgetTween = platform::tween::Scale(transform, _widgetScaleUp, _widgetScaleUpDuration)
                            .SetEase(platform::tween::Ease::InOutQuad)
                            .OnComplete([this, &transform] {
                              _currentWidgetTween =
                                  platform::tween::LocalMoveX(transform, _widgetXPositionOffset, _widgetOutDuration)
                                      .SetEase(platform::tween::Ease::InOutQuad)
                                      .SetDelay(_widgetTimeBetweenScaleAndHide)
                                      .OnComplete([this, &transform] {
                                        transform.SetLocalScale({1, 1, 1});
                                        _widgetHandler->GetSceneObject().SetActive(false);
                                      });
                            });
}
