#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"
#include "platform/render/ParticleSystemConfig.h"

namespace platform::physics {
class Collider;
}

namespace platform::render {

enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };

// One live particle, in world space.
struct Particle {
  Vector3 position;
  Vector3 velocity;             // units per second
  float remainingLifetime = 0;  // seconds
  float startLifetime = 0;
};

// A system that started playing: which object and when (scaled seconds since start, frame number).
struct ParticlePlay {
  std::string path;
  double time = 0;
  std::int64_t frame = 0;
};

// A headless emitter: it keeps its live particles and play state; nothing draws. While playing it runs
// cycles of the configured duration (again and again when looping), emitting at its rate and bursts;
// each particle is born at the object's position, moves along the object's forward at the start speed
// and dies when its lifetime ends, up to the maximum count; with collision on, one that meets a
// collider on its way is spent there (see ParticleCollision). Advances once per frame after LateUpdate on
// scaled time, while enabled on an active object; random counts and probabilities come from the
// device's generator, so a seeded run replays them.
class ParticleSystem : public Component {
 public:
  // Validates (std::invalid_argument naming the fault) and takes a description; a cycle under way keeps
  // its time.
  void Configure(ParticleSystemConfig config);
  const ParticleSystemConfig& Config() const { return config_; }

  // Starts a cycle at time 0 on this system and, with children, the systems below it; only systems on
  // active objects start, and one already playing goes on as it was. Live particles are kept.
  void Play(bool withChildren = true);
  // Ends play at once; live particles then live out their lifetimes, unless cleared.
  void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  // Removes the live particles; play goes on.
  void Clear(bool withChildren = true);
  // Clears, rewinds to time 0 and plays, also when already playing.
  void Restart(bool withChildren = true);

  // From Play until Stop, or until a cycle that does not loop has ended and its last particle died.
  bool IsPlaying() const { return playing_; }
  // Playing and within a cycle; false once a cycle that does not loop has ended.
  bool IsEmitting() const { return emitting_; }
  // Off: no rate or burst emits, while time goes on.
  bool EmissionEnabled() const { return config_.emission.enabled; }
  void SetEmissionEnabled(bool enabled) { config_.emission.enabled = enabled; }
  // Seconds into the current cycle.
  double PlaybackTime() const { return time_; }

  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  // Copies the live particles, oldest first, into `out` (resized to their count); returns the count.
  int GetParticles(std::vector<Particle>& out) const;
  // Replaces the live particles with these, up to the maximum count; one without lifetime left is dropped.
  void SetParticles(const std::vector<Particle>& particles);

  // The newest PLAYED_CAPACITY starts of play on the current device, in order.
  static constexpr std::size_t PLAYED_CAPACITY = 4096;
  static const std::deque<ParticlePlay>& PlayRecord();

  // Advances by a frame's time: what the engine does each frame.
  void Advance(float deltaTime);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<ParticleSystem*> Family(bool withChildren, bool activeOnly);
  void StartPlaying();
  void Emit(double from, double to);
  void Spawn(int count);
  // Whether the particle's move meets a collider; the first hit of each object is kept in `hits`.
  bool Collides(const Particle& particle, Vector3 move, std::vector<Ref<physics::Collider>>& hits) const;
  void TellHits(const std::vector<Ref<physics::Collider>>& hits);

  ParticleSystemConfig config_;
  std::vector<Particle> particles_;
  double time_ = 0;
  double rateCarry_ = 0;  // the fraction of a particle the rate has earned so far
  bool playing_ = false;
  bool emitting_ = false;
};

}  // namespace platform::render
