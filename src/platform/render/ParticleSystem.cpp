/*
 * Simulates particles on the CPU and keeps a bounded record of when systems started. A per-device
 * registry calls Advance on active systems after LateUpdate; Advance moves and ages the live
 * particles, removes the spent ones, emits for the time that passed and last reports collisions.
 * Play, Stop, Clear and Restart change the state of a whole family of systems through Family.
 * Emission depends on limits checked by Configure, such as a positive burst interval.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactDelivery.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace platform::render {
namespace {

// Advances the device's particle systems after LateUpdate, in the order they woke, and keeps the
// record of what played.
class ParticleSystemRegistry {
 public:
  ParticleSystemRegistry() {
    CurrentEngine().OnAfterLateUpdate.Subscribe([this] { Tick(); });
  }

  void Add(ParticleSystem& system) {
    // Held weakly, so the registry does not keep a removed system alive. The system must already
    // be owned by a shared pointer for shared_from_this to work.
    systems_.push_back(std::static_pointer_cast<ParticleSystem>(system.shared_from_this()));
  }

  std::deque<ParticlePlay> played;

 private:
  void Tick() {
    auto delta = static_cast<float>(CurrentTime().ScaledDelta());
    std::erase_if(systems_, [](const std::weak_ptr<ParticleSystem>& weak) {
      auto system = weak.lock();
      return !system || system->IsDestroyed();
    });
    // Advance can run collision listeners, which may wake new systems and so grow systems_.
    // Looping over a copy keeps the iteration valid; a system added meanwhile is first advanced on
    // the next tick.
    auto snapshot = systems_;
    for (auto& weak : snapshot) {
      auto system = weak.lock();
      if (system && system->IsActiveAndEnabled()) system->Advance(delta);
    }
  }

  std::vector<std::weak_ptr<ParticleSystem>> systems_;
};

DeviceLocal<ParticleSystemRegistry> registry;

}  // namespace

const std::deque<ParticlePlay>& ParticleSystem::PlayRecord() {
  return registry->played;
}

void ParticleSystem::Configure(ParticleSystemConfig config) {
  // Validates before assigning, so a throw leaves the old configuration and particles in place.
  config.Validate();
  config_ = std::move(config);
  // New particles are appended, so cutting the tail drops the newest ones when the maximum
  // shrinks.
  if (static_cast<int>(particles_.size()) > config_.main.maxParticles)
    particles_.resize(static_cast<std::size_t>(config_.main.maxParticles));
}

void ParticleSystem::Awake() {
  registry->Add(*this);
}

void ParticleSystem::OnEnable() {
  if (config_.main.playOnAwake && !playing_) StartPlaying();
}

void ParticleSystem::OnDisable() {
  // An inactive object shows nothing, and plays afresh when it comes back.
  playing_ = emitting_ = false;
  time_ = 0;
  particles_.clear();
}

// Picks the systems a call acts on. Starting calls ask for active ones only, while Stop and Clear
// also reach inactive ones. The pointers are raw and meant for immediate use.
std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren, bool activeOnly) {
  std::vector<ParticleSystem*> family;
  if (!withChildren) {
    if (!activeOnly || IsActiveAndEnabled()) family.push_back(this);
    return family;
  }
  for (const auto& system : GetSceneObject().GetComponentsInChildren<ParticleSystem>(!activeOnly)) {
    if (!activeOnly || system->IsActiveAndEnabled()) family.push_back(system.Get());
  }
  return family;
}

void ParticleSystem::StartPlaying() {
  playing_ = emitting_ = true;
  time_ = 0;
  // Drops the fraction left over from the previous play, so a restart begins counting from
  // nothing.
  rateCarry_ = 0;
  const Time& clock = GetSceneObject().GetEngine().GetTime();
  registry->played.push_back(ParticlePlay{GetSceneObject().Path(), clock.TimeSinceStart(), clock.FrameCount()});
  // One entry is added per start, so removing one is enough to hold the limit: start 4097 pushes
  // out the first.
  if (registry->played.size() > PLAYED_CAPACITY) registry->played.pop_front();
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* system : Family(withChildren, true)) {
    // A system whose single cycle has ended still counts as playing while its last particles live,
    // so Play skips it; Restart does not.
    if (!system->playing_) system->StartPlaying();
  }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  for (ParticleSystem* system : Family(withChildren, false)) {
    system->playing_ = system->emitting_ = false;
    system->time_ = 0;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) system->particles_.clear();
  }
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* system : Family(withChildren, false)) system->particles_.clear();
}

void ParticleSystem::Restart(bool withChildren) {
  for (ParticleSystem* system : Family(withChildren, true)) {
    system->particles_.clear();
    system->StartPlaying();
  }
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
  out = particles_;
  return ParticleCount();
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles) {
  particles_.clear();
  for (const Particle& particle : particles) {
    if (ParticleCount() == config_.main.maxParticles) break;
    // Spent particles take no room: with a maximum of 2 and lifetimes 1, 0 and 3, the first and
    // third are kept.
    if (particle.remainingLifetime > 0) particles_.push_back(particle);
  }
}

// Does not ask whether the system is playing, because particles left after Stop must still move
// and die.
void ParticleSystem::Advance(float deltaTime) {
  // Written as a negated test so that NaN is turned away along with zero and negative time.
  if (!(deltaTime > 0)) return;
  std::vector<Ref<physics::Collider>> hits;
  for (Particle& particle : particles_) {
    const Vector3 move = particle.velocity * deltaTime;
    if (config_.collision.enabled && Collides(particle, move, hits)) {
      particle.remainingLifetime = 0;
      continue;
    }
    particle.remainingLifetime -= deltaTime;
    particle.position += move;
  }
  // Removing the dead before emitting frees their places under the maximum. Particles born below
  // stay at their birth position, with full lifetime, until the next call.
  std::erase_if(particles_, [](const Particle& particle) { return particle.remainingLifetime <= 0; });

  const double duration = config_.main.duration;
  double remaining = deltaTime;
  // Splits the step at cycle ends. With a looping duration of 5, time 4.75 and a step of 0.5, it
  // emits for [4.75, 5), then for [0, 0.25), and time ends at 0.25. The minimum duration bounds
  // how often this repeats.
  while (emitting_) {
    double end = time_ + remaining;
    if (end < duration) {
      Emit(time_, end);
      time_ = end;
      break;
    }
    Emit(time_, duration);
    remaining = end - duration;
    if (!config_.main.loop) {
      time_ = duration;
      emitting_ = false;
    } else {
      time_ = 0;
    }
  }
  // After a cycle that does not loop, play lasts until the last particle is gone.
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
  TellHits(hits);
}

bool ParticleSystem::Collides(const Particle& particle, Vector3 move, std::vector<Ref<physics::Collider>>& hits) const {
  const float distance = move.Magnitude();
  // A particle that does not move has no direction to cast along, and dividing by its distance
  // would divide by zero.
  if (!(distance > 0)) return false;
  auto hit = physics::Physics::Raycast(Ray{particle.position, move / distance}, distance,
                                       physics::LayerMask{config_.collision.collidesWith},
                                       physics::QueryTriggerInteraction::Ignore);
  if (!hit) return false;
  const Ref<SceneObject> object = hit->Object();
  // Lists an object once however many particles strike it, while each of those particles is still
  // spent.
  if (std::none_of(hits.begin(), hits.end(), [&](const auto& seen) { return seen->GetSceneObjectRef() == object; }))
    hits.push_back(hit->collider);
  return true;
}

// After the frame's particles are settled, so that a listener may change this system.
void ParticleSystem::TellHits(const std::vector<Ref<physics::Collider>>& hits) {
  const Ref<SceneObject> emitter = GetSceneObjectRef();
  for (const auto& collider : hits) {
    // Checked for each hit, since a listener called for an earlier one may have destroyed the
    // collider or the emitter.
    if (!collider || !emitter) continue;
    const Ref<SceneObject> object = collider->GetSceneObjectRef();
    physics::DeliverContact(physics::ContactReceivers(*collider, collider->GetComponentInParent<physics::Rigidbody>()),
                            "OnParticleCollision", [&](Component& c) { c.OnParticleCollision(*emitter); });
    physics::DeliverContact({emitter}, "OnParticleCollision", [&](Component& c) { c.OnParticleCollision(*object); });
  }
}

// Emits for the part [from, to) of a cycle: the rate, then each burst's firings in that span.
void ParticleSystem::Emit(double from, double to) {
  if (!(to > from) || !config_.emission.enabled) return;
  rateCarry_ += config_.emission.rateOverTime * (to - from);
  double whole = std::floor(rateCarry_);
  // Keeps the fraction for later steps: at rate 10 and steps of 0.016 s, 0.16 is earned each time,
  // so the seventh step reaches 1.12, spawns one and carries 0.12.
  rateCarry_ -= whole;
  // Limited while still a double so that a huge count fits an int. What exceeds the maximum is
  // lost, not carried over.
  Spawn(static_cast<int>(std::min(whole, static_cast<double>(config_.main.maxParticles))));

  Random& random = Device::Current().GetRandom();
  for (const ParticleBurst& burst : config_.emission.bursts) {
    // Starts a step early so that rounding cannot skip a firing; the test below keeps each one to one span.
    auto first = static_cast<long long>(std::max(0.0, std::floor((from - burst.time) / burst.interval) - 1));
    // For a burst at 0 with interval 0.25 and the span [0.5, 0.6), first is 1: the firing at 0.25
    // is skipped, the one at 0.5 happens and 0.75 ends the loop. With 0 cycles only the end of the
    // span stops it.
    for (long long k = first; burst.cycles == 0 || k < burst.cycles; ++k) {
      double at = burst.time + static_cast<double>(k) * burst.interval;
      if (at >= to) break;
      if (at < from) continue;
      // Draws a random number only for a probability strictly between 0 and 1, so certain outcomes
      // do not shift the seeded sequence.
      if (burst.probability < 1 && !(burst.probability > 0 && random.Value() < burst.probability)) continue;
      // The upper bound of Range is exclusive, hence the + 1. Equal counts need no draw.
      Spawn(burst.minCount == burst.maxCount ? burst.minCount : random.Range(burst.minCount, burst.maxCount + 1));
    }
  }
}

void ParticleSystem::Spawn(int count) {
  // Cuts the request to the room left: with 990 live of 1000, a burst of 30 adds 10.
  count = std::min(count, config_.main.maxParticles - ParticleCount());
  if (count <= 0) return;
  const Transform& transform = GetTransform();
  const Vector3 position = transform.Position();
  const Vector3 velocity = transform.Forward() * config_.main.startSpeed;
  for (int i = 0; i < count; ++i)
    particles_.push_back(Particle{position, velocity, config_.main.startLifetime, config_.main.startLifetime});
}

}  // namespace platform::render
