#pragma once

#include <vector>

#include "platform/engine/Vector3.h"
#include "platform/render/Renderer.h"

namespace platform::render {

// A line through a list of points (world space), drawn at a width scaled by the multiplier; it shows
// while enabled on an active object.
class LineRenderer : public Renderer {
 public:
  int PositionCount() const { return static_cast<int>(positions_.size()); }
  // Keeps the points below the new count; added points start at the origin. A negative count is
  // refused with an error log.
  void SetPositionCount(int count);
  // An index outside [0, count) is refused with an error log.
  void SetPosition(int index, Vector3 position);
  // The origin, with an error log, for an index outside [0, count).
  Vector3 GetPosition(int index) const;
  const std::vector<Vector3>& Positions() const { return positions_; }

  float widthMultiplier = 1;

 private:
  bool InRange(int index, const char* where) const;

  std::vector<Vector3> positions_;
};

}  // namespace platform::render
