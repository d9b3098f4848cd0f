#pragma once

#include <filesystem>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

class AudioManager;
class ConnectivityChecker;
class DebugCanvasHandler;

// Editor values of the app's services (data/app-services.json).
struct AppServicesConfig {
  float connectivityCheckInterval = 5.0f;  // seconds of real time
  int maxLogRecordsAmount = 300;           // log lines kept for the shared logs
  int secretTouchAmountForFirstZone = 3;
  int secretTouchAmountForSecondZone = 2;

  template <class V>
  void Members(V& visit) {
    visit("connectivityCheckInterval", connectivityCheckInterval);
    visit("maxLogRecordsAmount", maxLogRecordsAmount);
    visit("secretTouchAmountForFirstZone", secretTouchAmountForFirstZone);
    visit("secretTouchAmountForSecondZone", secretTouchAmountForSecondZone);
  }
  // Throws std::invalid_argument naming the bad value.
  void Validate() const;
};

// The event paths of the sound tables (data/sound-events.json).
struct SoundEventsConfig {
  struct Music {
    std::string mainTheme;
    template <class V>
    void Members(V& visit) {
      visit("mainTheme", mainTheme);
    }
  };
  struct UiMenus {
    std::string gameLogoJingle, gameStarts, clickUI;
    template <class V>
    void Members(V& visit) {
      visit("gameLogoJingle", gameLogoJingle);
      visit("gameStarts", gameStarts);
      visit("clickUI", clickUI);
    }
  };
  struct SfxInGame {
    std::string coinPickedUp, laserBoss, enemyExplosion, correctHit, incorrectHit, pinataHit, shinyPinataHit,
        pinataExplosion, pinataTransformation, engineRunning, playerShot, playerTookDamage, playerRegen, playerDeath,
        switchHighlight, switchTransition;
    template <class V>
    void Members(V& visit) {
      visit("coinPickedUp", coinPickedUp);
      visit("laserBoss", laserBoss);
      visit("enemyExplosion", enemyExplosion);
      visit("correctHit", correctHit);
      visit("incorrectHit", incorrectHit);
      visit("pinataHit", pinataHit);
      visit("shinyPinataHit", shinyPinataHit);
      visit("pinataExplosion", pinataExplosion);
      visit("pinataTransformation", pinataTransformation);
      visit("engineRunning", engineRunning);
      visit("playerShot", playerShot);
      visit("playerTookDamage", playerTookDamage);
      visit("playerRegen", playerRegen);
      visit("playerDeath", playerDeath);
      visit("switchHighlight", switchHighlight);
      visit("switchTransition", switchTransition);
    }
  };
  Music music;
  UiMenus uiMenus;
  SfxInGame sfxInGame;

  template <class V>
  void Members(V& visit) {
    visit("music", music);
    visit("uiMenus", uiMenus);
    visit("sfxInGame", sfxInGame);
  }
};

// Read and validated once; an unreadable or invalid file is logged as an error and gives the defaults
// (for the sound events: no paths, so every sound is unknown and logged when played).
AppServicesConfig LoadAppServicesConfig(const std::filesystem::path& file = VANTREL_DATA_DIR "/app-services.json");
SoundEventsConfig LoadSoundEventsConfig(const std::filesystem::path& file = VANTREL_DATA_DIR "/sound-events.json");

// Builds under parent the "AudioManager" object: the audio front end, the three sound tables and
// the editor hooks for the theme.
platform::Ref<AudioManager> BuildAudioServices(const platform::Ref<platform::SceneObject>& parent,
                                               const SoundEventsConfig& sounds);

// Builds under parent the hidden debug canvas "DebugCanvas": the two secret zones in the top
// corners, and its hidden content with the read-outs, the four cheat toggles and the buttons.
platform::Ref<DebugCanvasHandler> BuildDebugCanvas(const platform::Ref<platform::SceneObject>& parent,
                                                   const AppServicesConfig& config);

// Adds the connectivity watch to the app root's object with its check interval.
platform::Ref<ConnectivityChecker> AddConnectivityChecker(const platform::Ref<platform::SceneObject>& appRoot,
                                                          const AppServicesConfig& config);
