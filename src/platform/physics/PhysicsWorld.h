#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsSettings.h"

namespace platform::physics {

class Collider;
class Rigidbody;

// One device's bodies, colliders, collision matrix and the contacts between them. Each fixed step
// (the engine's physics hook) it advances moving bodies, finds the pairs touching in that step and
// delivers enter, stay and exit in the creation order of the colliders. Shapes meet by their world
// boxes (a turned box or a sphere touches a little early at its corners).
class PhysicsWorld {
 public:
  PhysicsWorld();

  static PhysicsWorld& Current();

  // Takes part from its first activation on; destroyed ones drop out.
  void Add(Collider& collider);
  void Add(Rigidbody& body);

  // Validates (throws std::invalid_argument), names the layers and replaces the matrix.
  void Configure(const PhysicsSettings& settings);
  bool IgnoresLayers(int first, int second) const;

 private:
  struct Contact {
    Ref<Collider> first;  // created first
    Ref<Collider> second;
    Ref<Rigidbody> firstBody;
    Ref<Rigidbody> secondBody;
    bool trigger = false;
    ContactPoint atFirst;  // the contact as the first collider's object sees it
  };
  using PairKey = std::pair<std::uint64_t, std::uint64_t>;

  void Step();
  std::map<PairKey, Contact> FindContacts(const std::map<const Rigidbody*, Vector3>& moves) const;
  void Enter(const Contact& contact) const;
  void Stay(const Contact& contact) const;
  void Exit(const Contact& contact) const;

  std::vector<std::weak_ptr<Collider>> colliders_;  // creation order
  std::vector<std::weak_ptr<Rigidbody>> bodies_;    // creation order
  std::array<std::uint32_t, 32> ignored_{};         // bit b of row a: layers a and b never touch
  std::map<PairKey, Contact> contacts_;
};

}  // namespace platform::physics
