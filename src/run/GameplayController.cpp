#include "run/GameplayController.h"

#include "app/DebugInfos.h"
#include "app/analytics/QyrAnalytics.h"
#include "app/screens/ScreensManager.h"
#include "online/PlayersManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"
#include "platform/engine/SceneObject.h"
#include "run/PauseScreen.h"

void GameplayController::Init(DebugCanvasHandler& debugCanvasHandler) {
  _debugCanvasHandler = &debugCanvasHandler;
}

void GameplayController::StartGame(bool isLocalPlayerRoomOwner, bool joining, const std::string& origin) {
  DebugInfos::Instance().AddStartNewGame(origin);
  _running = true;
  _joining = joining;
  PlayersManager& players = PlayersManager::Instance();
  _tutorialMode = players.IsTutorialMode();
  if (joining) {
    players.OnForceStartsGameplay();
  } else {
    players.OnLocalPlayerStartsGameplay();
  }
  platform::LogInfo(std::string("GameplayController::StartGame : room owner ") +
                    (isLocalPlayerRoomOwner ? "True" : "False") + ", joining " + (joining ? "True" : "False"));
  if (_screensManager)
    _screensManager->ShowTransitionScreen(TransitionScreen::InitParams{true, "Création de la partie"});
  QyrAnalytics::GameEvent("Start");
  GetSceneObject().GetEngine().LoadScene(WORLD_SCENE, platform::LoadSceneMode::Additive);
}

void GameplayController::OnReconnection() {
  PlayersManager::Instance().OnLocalPlayerStartsPlaying();
}

void GameplayController::PauseGame(bool pause, bool pausedByMate) {
  if (!_screensManager) return;
  if (pause) {
    _screensManager->ShowPauseScreen(PauseScreen::InitParams{0, 0, pausedByMate});
  } else {
    _screensManager->HidePauseScreen();
  }
}

void GameplayController::OnMateStateUpdate(QyrPlayerStateEnum mateState) {
  DebugInfos::Instance().AddMateStateChange("GameplayController::OnMateStateUpdate");
  if (!_running) {
    platform::LogError(
        "GameplayController::OnMateStateUpdate : You should not transmit mate state update to gameplay controller if "
        "not "
        "running");
    return;
  }
  if (_playing) return;
  const bool mateReady = mateState == QyrPlayerStateEnum::InGameplayReady || mateState == QyrPlayerStateEnum::Playing;
  if (mateReady && PlayersManager::Instance().IsLocalPlayerInGameplayReady()) StartGameplay();
}

void GameplayController::StartGameplay() {
  _playing = true;
  PlayersManager::Instance().OnLocalPlayerStartsPlaying();
}
