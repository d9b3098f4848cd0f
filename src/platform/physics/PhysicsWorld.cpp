/*
 * Advances one device's bodies each fixed step and tells components which colliders began, kept or
 * stopped touching. Step drops dead entries, moves and turns the bodies, and hands their
 * displacements to FindContacts, which sweeps world boxes over the step just taken. Step then
 * walks the new contact map against the one kept from the step before and calls Enter, Stay or
 * Exit for the pairs. Creation indices decide where new entries go in the lists, which collider of
 * a pair is first and the order of the callbacks.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "platform/engine/Time.h"
#include "platform/engine/UnknownNameLog.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactDelivery.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"

namespace platform::physics {
namespace {

DeviceLocal<PhysicsWorld> worlds;

float Axis(Vector3 v, int axis) {
  return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

Vector3 Unit(int axis, float sign) {
  return {axis == 0 ? sign : 0, axis == 1 ? sign : 0, axis == 2 ? sign : 0};
}

struct Touch {
  float time = 0;
  Vector3 normal;  // from b toward a
};

// When, within the step (0..1), box a moving by `move` relative to box b first touches it, and the
// axis it comes in along; boxes already touching at the start meet at 0 along their shallowest axis.
std::optional<Touch> FirstTouch(const Bounds& a, Vector3 move, const Bounds& b) {
  // Treats a as a point and b as grown by a's extents, so each axis asks when the offset lies
  // within reach. With offset -5, reach 1 and move 8 on x, t0 = (-1 + 5) / 8 = 0.5 and t1 = (1 +
  // 5) / 8 = 0.75: a touch halfway through the step, with normal -x.
  Vector3 reach = a.extents + b.extents;
  Vector3 offset = a.center - b.center;
  float enter = 0, exit = 1;
  int enterAxis = -1;
  for (int axis = 0; axis < 3; ++axis) {
    float o = Axis(offset, axis), d = Axis(move, axis), r = Axis(reach, axis);
    // Without motion the division below has no meaning; the boxes overlap on this axis for the
    // whole step or not at all.
    if (std::fabs(d) < 1e-12f) {
      if (std::fabs(o) > r) return std::nullopt;
      continue;
    }
    float t0 = (-r - o) / d, t1 = (r - o) / d;
    if (t0 > t1) std::swap(t0, t1);
    // Only an axis with a gap at the start beats the initial 0, so enterAxis stays -1 for boxes
    // already touching. The latest entry wins because a touch needs overlap on all three axes at
    // once.
    if (t0 > enter) {
      enter = t0;
      enterAxis = axis;
    }
    exit = std::min(exit, t1);
    // exit starts at 1, so a touch due after the step's end, such as t0 = 1.5, is rejected here
    // too.
    if (enter > exit) return std::nullopt;
  }
  if (enterAxis >= 0) return Touch{enter, Unit(enterAxis, Axis(move, enterAxis) > 0 ? -1.0f : 1.0f)};
  // Overlapping from the start: the axis of least overlap, pointing from b toward a.
  int shallowest = 0;
  float least = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    float depth = Axis(reach, axis) - std::fabs(Axis(offset, axis));
    if (depth < least) {
      least = depth;
      shallowest = axis;
    }
  }
  return Touch{0, Unit(shallowest, Axis(offset, shallowest) < 0 ? -1.0f : 1.0f)};
}

Bounds Moved(Bounds bounds, Vector3 offset) {
  bounds.center += offset;
  return bounds;
}

template <class F>
void Deliver(Collider& self, const Ref<Rigidbody>& body, const char* callback, F&& call) {
  DeliverContact(ContactReceivers(self, body), callback, call);
}

// Searches for the place by creation index instead of appending, since items can be added in
// another order: with live items 3 and 9 listed, 5 goes before 9.
template <class T>
void InsertByCreation(std::vector<std::weak_ptr<T>>& list, T& item) {
  auto shared = std::static_pointer_cast<T>(item.shared_from_this());
  auto at = std::upper_bound(list.begin(), list.end(), item.CreationIndex(), [](std::uint64_t index, auto& weak) {
    auto other = weak.lock();
    return !other || index < other->CreationIndex();
  });
  list.insert(at, shared);
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
  CurrentEngine().OnFixedStep.Subscribe([this] { Step(); });
}

PhysicsWorld& PhysicsWorld::Current() {
  return *worlds;
}

void PhysicsWorld::Add(Collider& collider) {
  InsertByCreation(colliders_, collider);
}

void PhysicsWorld::Add(Rigidbody& body) {
  InsertByCreation(bodies_, body);
}

void PhysicsWorld::Configure(const PhysicsSettings& settings) {
  // Comes first so that settings it rejects leave the names and the matrix as they were.
  settings.Validate();
  for (const auto& definition : settings.layers) LayerMask::Define(definition.layer, definition.name);
  ignored_.fill(0);
  auto find = [](const std::string& name) {
    for (int layer = 0; layer < LayerMask::LAYER_COUNT; ++layer) {
      if (LayerMask::LayerToName(layer) == name) return layer;
    }
    LogUnknownOnce("layer", name, "Physics::Configure");
    return -1;
  };
  for (const auto& pair : settings.ignoredPairs) {
    // Both names are looked up before the test, so two unknown names are both reported. For layers
    // 3 and 8, row 3 gets bit 8 and row 8 gets bit 3, which lets IgnoresLayers read either row.
    int first = find(pair.first), second = find(pair.second);
    if (first < 0 || second < 0) continue;
    ignored_[static_cast<std::size_t>(first)] |= 1u << second;
    ignored_[static_cast<std::size_t>(second)] |= 1u << first;
  }
}

bool PhysicsWorld::IgnoresLayers(int first, int second) const {
  // A layer out of range counts as colliding; the test also keeps the array index and the shift in
  // bounds.
  if (first < 0 || first >= LayerMask::LAYER_COUNT || second < 0 || second >= LayerMask::LAYER_COUNT) return false;
  return (ignored_[static_cast<std::size_t>(first)] >> second & 1u) != 0;
}

void PhysicsWorld::Step() {
  auto gone = [](auto& weak) {
    auto item = weak.lock();
    return !item || item->IsDestroyed();
  };
  // Has to precede the loop below and FindContacts, which use the result of lock() without a null
  // test.
  std::erase_if(colliders_, gone);
  std::erase_if(bodies_, gone);

  const float step = CurrentTime().FixedDeltaTime();
  std::map<const Rigidbody*, Vector3> moves;
  for (auto& weak : bodies_) {
    auto body = weak.lock();
    if (body->isKinematic || !body->GetSceneObject().ActiveInHierarchy()) continue;
    Transform& transform = body->GetTransform();
    Vector3 move = body->Velocity() * step;
    transform.TranslateWorld(move);
    Vector3 spin = body->AngularVelocity();
    if (spin.SqrMagnitude() > 0) {
      // Converts radians per second to this step's degrees: a spin of pi with a step of 0.02 turns
      // 3.6 degrees. A zero spin is skipped because it has no axis to normalize.
      float degrees = spin.Magnitude() * step * math::RAD2DEG;
      transform.SetRotation(Quaternion::AngleAxis(degrees, spin.Normalized()) * transform.Rotation());
    }
    moves[body.get()] = move;
  }

  auto found = FindContacts(moves);
  auto previous = std::move(contacts_);
  contacts_ = found;
  auto was = previous.begin();
  auto now = found.begin();
  // Both maps are in creation order; walking them together keeps delivery in that order.
  while (was != previous.end() || now != found.end()) {
    // A key found only in the old map has ended, one found only in the new map has begun. Old
    // (1,2), (1,5) and new (1,5), (3,4) give Exit for (1,2), then the shared pair, then Enter for
    // (3,4).
    if (now == found.end() || (was != previous.end() && was->first < now->first)) {
      Exit(was->second);
      ++was;
    } else if (was == previous.end() || now->first < was->first) {
      Enter(now->second);
      ++now;
    } else {
      // A pair whose trigger flag changed ends under its old kind and begins under the new one, so
      // OnTriggerEnter is closed by OnTriggerExit. A lasting solid contact gets no callback.
      if (was->second.trigger != now->second.trigger) {
        Exit(was->second);
        Enter(now->second);
      } else if (now->second.trigger) {
        Stay(now->second);
      }
      ++was;
      ++now;
    }
  }
}

std::map<PhysicsWorld::PairKey, PhysicsWorld::Contact> PhysicsWorld::FindContacts(
    const std::map<const Rigidbody*, Vector3>& moves) const {
  struct Entry {
    std::shared_ptr<Collider> collider;
    Ref<Rigidbody> body;
    Vector3 move;  // this step's displacement of a moving body
    Bounds start;  // the world box before that move
  };
  std::vector<Entry> entries;
  for (const auto& weak : colliders_) {
    auto collider = weak.lock();
    if (!collider->IsActiveAndEnabled()) continue;
    Entry entry{collider, collider->GetComponentInParent<Rigidbody>(), {}, {}};
    if (entry.body) {
      auto it = moves.find(entry.body.Get());
      if (it != moves.end()) entry.move = it->second;
    }
    // Step has already moved the transforms, so the displacement is taken off again to get the
    // sweep's starting box.
    entry.start = Moved(collider->GetBounds(), -entry.move);
    entries.push_back(std::move(entry));
  }

  // Only pairs with a body can touch: each is tried from its first bodied collider, so a world of
  // static colliders adds no pair tests.
  std::map<PairKey, Contact> found;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!entries[i].body) continue;
    for (std::size_t j = 0; j < entries.size(); ++j) {
      // Skips pairs already tried from an earlier bodied collider. With 0 static and 1 and 2
      // bodied, i = 1 tries (0,1) and (1,2), and i = 2 adds only (0,2).
      if (j == i || (j < i && entries[j].body)) continue;
      const Entry& a = entries[std::min(i, j)];
      const Entry& b = entries[std::max(i, j)];
      if (a.body == b.body) continue;
      if (IgnoresLayers(a.collider->GetSceneObject().Layer(), b.collider->GetSceneObject().Layer())) continue;
      auto touch = FirstTouch(a.start, a.move - b.move, b.start);
      if (!touch) continue;
      Contact contact{Ref<Collider>(a.collider),
                      Ref<Collider>(b.collider),
                      a.body,
                      b.body,
                      a.collider->isTrigger || b.collider->isTrigger,
                      {}};
      if (!contact.trigger) {
        // The point lies on the surface of the one that moved less, where the other met it.
        bool aMovesMore = a.move.SqrMagnitude() >= b.move.SqrMagnitude();
        const Entry& mover = aMovesMore ? a : b;
        const Entry& surface = aMovesMore ? b : a;
        Vector3 moverCenter = mover.start.center + mover.move * touch->time;
        // ClosestPoint works at the surface's place after the step, but the touch came earlier, so
        // the query is shifted there and its answer shifted back. A surface that moved 2 along x
        // and was met at time 0.25 has back = -1.5: a mover centre at 3 is asked about as 4.5.
        Vector3 back = surface.move * (touch->time - 1);
        Vector3 point = surface.collider->ClosestPoint(moverCenter - back) + back;
        contact.atFirst = {point, touch->normal};
      }
      found.emplace(PairKey{a.collider->CreationIndex(), b.collider->CreationIndex()}, std::move(contact));
    }
  }
  return found;
}

void PhysicsWorld::Enter(const Contact& contact) const {
  if (contact.trigger) {
    Deliver(*contact.first, contact.firstBody, "OnTriggerEnter",
            [&](Component& c) { c.OnTriggerEnter(*contact.second); });
    Deliver(*contact.second, contact.secondBody, "OnTriggerEnter",
            [&](Component& c) { c.OnTriggerEnter(*contact.first); });
    return;
  }
  Collision atFirst{contact.second, contact.secondBody, {contact.atFirst}};
  // The stored normal points toward the first collider, so the second one's view needs it
  // reversed.
  Collision atSecond{contact.first, contact.firstBody, {{contact.atFirst.point, -contact.atFirst.normal}}};
  Deliver(*contact.first, contact.firstBody, "OnCollisionEnter", [&](Component& c) { c.OnCollisionEnter(atFirst); });
  Deliver(*contact.second, contact.secondBody, "OnCollisionEnter", [&](Component& c) { c.OnCollisionEnter(atSecond); });
}

void PhysicsWorld::Stay(const Contact& contact) const {
  Deliver(*contact.first, contact.firstBody, "OnTriggerStay", [&](Component& c) { c.OnTriggerStay(*contact.second); });
  Deliver(*contact.second, contact.secondBody, "OnTriggerStay", [&](Component& c) { c.OnTriggerStay(*contact.first); });
}

void PhysicsWorld::Exit(const Contact& contact) const {
  if (contact.trigger) {
    Deliver(*contact.first, contact.firstBody, "OnTriggerExit",
            [&](Component& c) { c.OnTriggerExit(*contact.second); });
    Deliver(*contact.second, contact.secondBody, "OnTriggerExit",
            [&](Component& c) { c.OnTriggerExit(*contact.first); });
    return;
  }
  Collision atFirst{contact.second, contact.secondBody, {}};
  Collision atSecond{contact.first, contact.firstBody, {}};
  Deliver(*contact.first, contact.firstBody, "OnCollisionExit", [&](Component& c) { c.OnCollisionExit(atFirst); });
  Deliver(*contact.second, contact.secondBody, "OnCollisionExit", [&](Component& c) { c.OnCollisionExit(atSecond); });
}

}  // namespace platform::physics
