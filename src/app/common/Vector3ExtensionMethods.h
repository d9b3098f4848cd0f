#pragma once

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

// Component helpers; every interpolation clamps t to [0, 1].
namespace Vector3ExtensionMethods {

// (v.x, 0, v.y): laid flat on the ground plane.
platform::Vector3 ToVector3(platform::Vector2 v);
// (v.x, v.z).
platform::Vector2 ToVector2(platform::Vector3 v);

platform::Vector3 WithX(platform::Vector3 v, float x);
platform::Vector3 WithY(platform::Vector3 v, float y);
platform::Vector3 WithZ(platform::Vector3 v, float z);

platform::Vector3 LerpTo(platform::Vector3 v, platform::Vector3 target, float t);
// Only one component moves toward the target's (or the number); the others are kept.
platform::Vector3 LerpX(platform::Vector3 v, platform::Vector3 target, float t);
platform::Vector3 LerpX(platform::Vector3 v, float x, float t);
platform::Vector3 LerpY(platform::Vector3 v, platform::Vector3 target, float t);
platform::Vector3 LerpY(platform::Vector3 v, float y, float t);
platform::Vector3 LerpZ(platform::Vector3 v, platform::Vector3 target, float t);
platform::Vector3 LerpZ(platform::Vector3 v, float z, float t);

}  // namespace Vector3ExtensionMethods
