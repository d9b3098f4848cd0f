#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Object.h"

namespace platform {
class Component;
class SceneObject;
}  // namespace platform

namespace platform::physics {

class Collider;
class Rigidbody;

// The objects that hear a collider's contacts: its own and, when its body sits on another object, that one.
std::vector<Ref<SceneObject>> ContactReceivers(const Collider& collider, const Ref<Rigidbody>& body);

// Calls every live component of the receivers that are active, enabled or not; an exception is logged
// under the component's class and the callback's name, and the others are still called.
void DeliverContact(const std::vector<Ref<SceneObject>>& receivers, const char* callback,
                    const std::function<void(Component&)>& call);

}  // namespace platform::physics
