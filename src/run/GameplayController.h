#pragma once

#include <string>

#include "online/QyrPlayerStateEnum.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

class DebugCanvasHandler;
class ScreensManager;

// The run's single controller. This form starts a run as far as the world scene and reports pauses and
// the mate's states; the run itself comes with the run's own work.
class GameplayController : public platform::Component {
 public:
  static constexpr const char* WORLD_SCENE = "World";

  // Editor: the screen registry of the app scene.
  platform::Ref<ScreensManager> _screensManager;

  // Wires the run once at start-up.
  void Init(DebugCanvasHandler& debugCanvasHandler);
  void StartGame(bool isLocalPlayerRoomOwner, bool joining, const std::string& origin);
  void OnReconnection();
  void PauseGame(bool pause, bool pausedByMate);
  void OnMateStateUpdate(QyrPlayerStateEnum mateState);

  bool Running() const { return _running; }
  bool Playing() const { return _playing; }
  bool Initialized() const { return _debugCanvasHandler != nullptr; }
  bool TutorialMode() const { return _tutorialMode; }
  bool Joining() const { return _joining; }

  // Raised when a run has ended and its world scene is unloaded.
  platform::Event<> OnQuitGameEvent;

 private:
  void StartGameplay();

  DebugCanvasHandler* _debugCanvasHandler = nullptr;
  bool _running = false;
  bool _playing = false;
  bool _tutorialMode = false;
  bool _joining = false;
};
