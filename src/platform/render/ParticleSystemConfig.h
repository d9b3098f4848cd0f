#pragma once

#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace platform::render {

// A burst of particles at a time (seconds) into each cycle of the system, repeated `cycles` times
// `interval` seconds apart (0 cycles: for the whole cycle). Each firing happens with `probability`
// and emits a count drawn in [minCount, maxCount].
struct ParticleBurst {
  float time = 0;
  int minCount = 30;
  int maxCount = 30;
  int cycles = 1;
  float interval = 0.01f;
  float probability = 1;

  template <class V>
  void Members(V& v) {
    v("time", time);
    v("minCount", minCount);
    v("maxCount", maxCount);
    v("cycles", cycles);
    v("interval", interval);
    v("probability", probability);
  }
};

// Seconds and world units.
struct ParticleMain {
  float duration = 5;
  bool loop = true;
  float startLifetime = 5;
  float startSpeed = 5;
  int maxParticles = 1000;
  // Plays each time the object becomes active.
  bool playOnAwake = true;

  template <class V>
  void Members(V& v) {
    v("duration", duration);
    v("loop", loop);
    v("startLifetime", startLifetime);
    v("startSpeed", startSpeed);
    v("maxParticles", maxParticles);
    v("playOnAwake", playOnAwake);
  }
};

struct ParticleEmission {
  bool enabled = true;
  // Particles per second while emitting.
  float rateOverTime = 10;
  std::vector<ParticleBurst> bursts;

  template <class V>
  void Members(V& v) {
    v("enabled", enabled);
    v("rateOverTime", rateOverTime);
    v("bursts", bursts);
  }
};

// Particles that meet a solid collider of a layer in `collidesWith` are spent there; the hit object and
// the emitter each hear OnParticleCollision once a frame per object hit, however many particles hit it.
struct ParticleCollision {
  bool enabled = false;
  int collidesWith = -1;  // a physics layer mask: every layer

  template <class V>
  void Members(V& v) {
    v("enabled", enabled);
    v("collidesWith", collidesWith);
  }
};

// An authored particle system: how long a cycle lasts, what each particle starts with, what emits them.
struct ParticleSystemConfig {
  std::string name;
  ParticleMain main;
  ParticleEmission emission;
  ParticleCollision collision;

  // Throws std::invalid_argument naming the first fault: a duration below MIN_DURATION, a start lifetime
  // that is not above 0, a negative maximum or rate, a value that is not finite, a burst outside the
  // duration, with counts below 0, out of order or at the int maximum, negative cycles, an interval not above 0 or a
  // probability outside [0, 1].
  void Validate() const;
  // Reads and validates a description. Throws JsonError or std::invalid_argument.
  static ParticleSystemConfig FromJson(const Json& json);

  // Keeps a looping cycle from ending many times in one frame.
  static constexpr float MIN_DURATION = 0.05f;

  template <class V>
  void Members(V& v) {
    v("name", name);
    v("main", main);
    v("emission", emission);
    v("collision", collision);
  }
};

}  // namespace platform::render
