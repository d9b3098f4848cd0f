/*
 * Assembles the application's object tree from configuration. BuildAppScene loads the root values,
 * builds the services, screens, run and lobby under one inactive root, hands the results to the
 * AppController and then activates the root. The order follows the data: the screens come before
 * the run and lobby objects that take them.
 */
#include "scenes/AppScene.h"

#include <stdexcept>

#include "app/AppController.h"
#include "app/review/SystemReviewManager.h"
#include "platform/engine/Engine.h"
#include "run/GameplayController.h"
#include "scenes/AppScreens.h"
#include "scenes/AppServices.h"
#include "scenes/LobbyObjects.h"
#include "scenes/OnlineTemplates.h"
#include "scenes/RunObjects.h"
#include "scenes/SceneConfig.h"
#include "scenes/TextStylesConfig.h"

namespace {

// Editor values of the app root (data/app-root.json).
struct AppRootConfig {
  int maxRoomConnexionRetry = 5;
  float roomRetryTimeIncreasePas = 2.0f;
  int bundleVersionCode = 1;

  // Pairs each field with its name for whatever visitor is passed in; a new field has to be listed
  // here to be visited.
  template <class V>
  void Members(V& visit) {
    visit("maxRoomConnexionRetry", maxRoomConnexionRetry);
    visit("roomRetryTimeIncreasePas", roomRetryTimeIncreasePas);
    visit("bundleVersionCode", bundleVersionCode);
  }

  // Throws at the first value out of range. Zero is accepted for the retry increase and the
  // version code, but not for the number of retries.
  void Validate() const {
    if (maxRoomConnexionRetry < 1) throw std::invalid_argument("maxRoomConnexionRetry must be at least 1");
    // Written as a negated comparison so that NaN is refused too; a plain test for less than 0
    // would let it through.
    if (!(roomRetryTimeIncreasePas >= 0)) throw std::invalid_argument("roomRetryTimeIncreasePas must not be negative");
    if (bundleVersionCode < 0) throw std::invalid_argument("bundleVersionCode must not be negative");
  }
};

}  // namespace

void BuildAppScene(platform::Scene&) {
  // Loaded before the first object is created, so a configuration that throws here leaves no
  // half-built tree behind.
  const auto rootConfig = LoadSceneConfig<AppRootConfig>(VANTREL_DATA_DIR "/app-root.json");
  const AppServicesConfig servicesConfig = LoadAppServicesConfig();
  RegisterTextStyles();

  // Built inactive so that every editor value is in place before the first Awake.
  auto root = platform::SceneObject::Create("AppRoot");
  root->SetActive(false);
  AddOnlineComponents(*root);
  AddConnectivityChecker(root, servicesConfig);
  auto app = root->AddComponent<AppController>();

  // Kept in a variable because the run objects, the lobby and the controller all have to work with
  // this same set of screens.
  auto screens = BuildAppScreens(root, FillLobbyScreens);
  auto audio = BuildAudioServices(root, LoadSoundEventsConfig());
  auto debug = BuildDebugCanvas(root, servicesConfig);
  auto gameplay = BuildRunObjects(root, screens, LoadSceneConfig<RunConfig>(VANTREL_DATA_DIR "/run.json"));
  auto lobby = BuildLobbyObjects(root, screens);

  // Each builder's result is handed over here while the root is still inactive; a field added to
  // the controller belongs in this block, before the activation.
  app->_playerPrefab = PLAYER_PREFAB;
  app->_screensManager = screens;
  app->_lobbyManager = lobby;
  app->_gameplayController = gameplay;
  app->_audioManager = audio;
  app->_maxRoomConnexionRetry = rootConfig.maxRoomConnexionRetry;
  app->_roomRetryTimeIncreasePas = rootConfig.roomRetryTimeIncreasePas;
  app->_debugCanvasHandler = debug;
  app->_maxLogRecordsAmount = servicesConfig.maxLogRecordsAmount;
  app->_bundleVersionCode = rootConfig.bundleVersionCode;
  // Has to stay below the last assignment, since components woken earlier would see fields not yet
  // filled.
  root->SetActive(true);
  // Its own root: a second copy destroys its object, and it survives scene loads.
  platform::SceneObject::Create("SystemReviewManager")->AddComponent<SystemReviewManager>();
}
