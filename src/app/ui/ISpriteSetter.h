#pragma once

// A component that redraws its sprite for the local colour on demand.
class ISpriteSetter {
 public:
  virtual ~ISpriteSetter() = default;
  virtual void SetSprite() = 0;
};
