/*
 * Places a block along z from its replicated placement and the device's road coordinate. InitBlock
 * stores the placement, UpdatePosition derives z from it, and the bounds follow the transform's
 * current z.
 */
#include "run/BlockHandler.h"

#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Logger.h"
#include "platform/engine/SceneObject.h"

using platform::Ref;

namespace {
platform::DeviceLocal<platform::Event<Ref<BlockHandler>>> blockInstantiated;

void SetZ(platform::Transform& transform, float z) {
  auto position = transform.Position();
  position.z = z;
  transform.SetPosition(position);
}
}  // namespace

platform::Event<Ref<BlockHandler>>& BlockHandler::OnBlockInstantiatedEvent() {
  return blockInstantiated.Get();
}

void BlockHandler::InitBlock(float playerPseudoPosition, float startingPosition) {
  if (auto* model = Model()) {
    model->playerPseudoPositionAtSpawn = playerPseudoPosition;
    model->startingPosition = startingPosition;
  } else {
    platform::LogError("BlockHandler::InitBlock : model is null");
  }
  SetZ(GetTransform(), startingPosition);
}

void BlockHandler::UpdatePosition(float playerPseudoPosition) {
  auto* model = Model();
  if (!model) return;
  // Computed from the stored placement rather than the last z, so rounding doesn't add up. Created
  // at z 60 when the coordinate was 100, the block stands at 60 - (130 - 100) = 30 at coordinate
  // 130.
  SetZ(GetTransform(), model->startingPosition - (playerPseudoPosition - model->playerPseudoPositionAtSpawn));
}

float BlockHandler::HalfSize() {
  // Cached at the first call, so a later change of _size has no effect.
  if (!_halfSize) _halfSize = static_cast<float>(_size) * 0.5f;
  return *_halfSize;
}

float BlockHandler::GetStartBound() {
  return GetTransform().Position().z - HalfSize();
}

float BlockHandler::GetEndBound() {
  return GetTransform().Position().z + HalfSize();
}

void BlockHandler::Start() {
  OnBlockInstantiatedEvent().Invoke(Ref<BlockHandler>::FromThis(this));
}
