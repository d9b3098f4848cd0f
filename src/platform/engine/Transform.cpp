/*
 * Derives world poses from local ones by recursing through the parents to the root, and converts
 * world setters back into local values. Only local values are stored and nothing is cached, so a
 * parent's change shows in its children's next read, and each world read walks up the hierarchy.
 */
#include "platform/engine/Transform.h"

#include "platform/engine/SceneObject.h"

namespace platform {
namespace {

// An axis with zero scale cannot be inverted; it yields 0 rather than infinity or NaN.
Vector3 SafeDivide(Vector3 v, Vector3 by) {
  return Vector3(by.x != 0 ? v.x / by.x : 0, by.y != 0 ? v.y / by.y : 0, by.z != 0 ? v.z / by.z : 0);
}

const Transform* ParentOf(const Transform& transform) {
  SceneObject* parent = transform.GetSceneObject().Parent();
  return parent ? &parent->GetTransform() : nullptr;
}

}  // namespace

Vector3 Transform::Position() const {
  const Transform* parent = ParentOf(*this);
  return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 position) {
  const Transform* parent = ParentOf(*this);
  if (!parent) {
    localPosition_ = position;
    return;
  }
  localPosition_ = parent->InverseTransformPoint(position);
}

Quaternion Transform::Rotation() const {
  const Transform* parent = ParentOf(*this);
  return parent ? parent->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
  const Transform* parent = ParentOf(*this);
  // World is parent * local, so the parent's inverse goes on the left.
  localRotation_ = (parent ? parent->Rotation().Inverse() * rotation : rotation).Normalized();
}

Vector3 Transform::LossyScale() const {
  const Transform* parent = ParentOf(*this);
  return parent ? Vector3::Scale(parent->LossyScale(), localScale_) : localScale_;
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void Transform::Rotate(Vector3 axis, float degrees) {
  SetLocalRotation(localRotation_ * Quaternion::AngleAxis(degrees, axis));
}

void Transform::Rotate(Vector3 eulerDegrees) {
  SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDegrees));
}

void Transform::Translate(Vector3 offset) {
  SetPosition(Position() + Rotation() * offset);
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
  Vector3 direction = worldPoint - Position();
  // A point at the object's own position gives no direction, so the rotation stays.
  if (direction.SqrMagnitude() == 0) return;
  SetRotation(Quaternion::LookRotation(direction, worldUp));
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  return Position() + Rotation() * Vector3::Scale(LossyScale(), local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  // Undoes TransformPoint's steps in reverse: along x with position 1, scale 2 and no rotation,
  // local 3 maps to 7, and (7 - 1) / 2 gives 3 again.
  return SafeDivide(Rotation().Inverse() * (world - Position()), LossyScale());
}

}  // namespace platform
