#pragma once

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace platform {

class SceneObject;

// Position, rotation and scale of a scene object, local to its parent, with world views.
// World poses compose parent-first: world = parent.position + parent.rotation · (parent.lossyScale ⊙ local).
class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& GetSceneObject() const { return owner_; }

  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 position) { localPosition_ = position; }
  Quaternion LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion rotation) { localRotation_ = rotation.Normalized(); }
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 scale) { localScale_ = scale; }

  Vector3 Position() const;
  void SetPosition(Vector3 position);
  Quaternion Rotation() const;
  void SetRotation(Quaternion rotation);
  Vector3 LossyScale() const;
  void SetPositionAndRotation(Vector3 position, Quaternion rotation);

  // Euler angles in degrees, each in [0, 360).
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

  Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
  // Turns the object so that its forward axis points along the (normalised) direction.
  void SetForward(Vector3 direction) { SetRotation(Quaternion::LookRotation(direction)); }
  Vector3 Up() const { return Rotation() * Vector3::Up(); }
  // Turns the object so that its up axis lines up with the direction.
  void SetUp(Vector3 direction) { SetRotation(Quaternion::FromToRotation(Vector3::Up(), direction)); }
  Vector3 Right() const { return Rotation() * Vector3::Right(); }

  // Rotates about an axis given in self space, by degrees.
  void Rotate(Vector3 axis, float degrees);
  // Rotates by Euler angles in self space.
  void Rotate(Vector3 eulerDegrees);
  // Moves along a vector given in self space.
  void Translate(Vector3 offset);
  void TranslateWorld(Vector3 offset) { SetPosition(Position() + offset); }
  // Turns the forward axis toward a world point.
  void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::Up());

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }

 private:
  SceneObject& owner_;
  Vector3 localPosition_{0, 0, 0};
  Quaternion localRotation_ = Quaternion::Identity();
  Vector3 localScale_{1, 1, 1};
};

}  // namespace platform
