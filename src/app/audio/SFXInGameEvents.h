#pragma once

#include "platform/audio/AudioProject.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

// The in-game sounds, set in scene data and read through the class-level instance.
class SFXInGameEvents : public platform::Component {
 public:
  // The in-game table that woke last on this device; empty when none.
  static platform::Ref<SFXInGameEvents> instance();

  // Pickups
  platform::audio::EventReference coinPickedUp;
  // Enemies
  platform::audio::EventReference laserBoss;
  platform::audio::EventReference enemyExplosion;
  // Hits
  platform::audio::EventReference correctHit;
  platform::audio::EventReference incorrectHit;
  // Pinata
  platform::audio::EventReference pinataHit;
  platform::audio::EventReference shinyPinataHit;
  platform::audio::EventReference pinataExplosion;
  platform::audio::EventReference pinataTransformation;
  // Player
  platform::audio::EventReference engineRunning;
  platform::audio::EventReference playerShot;
  platform::audio::EventReference playerTookDamage;
  platform::audio::EventReference playerRegen;
  platform::audio::EventReference playerDeath;
  platform::audio::EventReference switchHighlight;
  platform::audio::EventReference switchTransition;

  void Awake() override;
  void OnDestroy() override;
};
