/*
 * Stores the points of a line and guards access by index, logging an error for a bad index or
 * count instead of throwing.
 */
#include "platform/render/LineRenderer.h"

#include <string>

#include "platform/engine/Device.h"
#include "platform/engine/Logger.h"
#include "platform/engine/SceneObject.h"

namespace platform::render {

void LineRenderer::SetPositionCount(int count) {
  if (count < 0) {
    Device::Current().GetLog().Error("LineRenderer::SetPositionCount on '" + GetSceneObject().Path() +
                                     "' : negative count " + std::to_string(count) + " refused");
    return;
  }
  // Going from 3 points to 5 keeps the first three and adds two at zero; going to 2 drops the
  // last.
  positions_.resize(static_cast<std::size_t>(count), Vector3::Zero());
}

// Logs the failure itself, with the calling method's name, so callers only choose a fallback:
// SetPosition changes nothing and GetPosition returns zero.
bool LineRenderer::InRange(int index, const char* where) const {
  if (index >= 0 && index < PositionCount()) return true;
  Device::Current().GetLog().Error(std::string("LineRenderer::") + where + " on '" + GetSceneObject().Path() +
                                   "' : index " + std::to_string(index) + " outside the " +
                                   std::to_string(PositionCount()) + " positions");
  return false;
}

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (InRange(index, "SetPosition")) positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  return InRange(index, "GetPosition") ? positions_[static_cast<std::size_t>(index)] : Vector3::Zero();
}

}  // namespace platform::render
