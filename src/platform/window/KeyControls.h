#pragma once

#include <SDL2/SDL.h>

#include "platform/engine/Vector2.h"

namespace platform::window {

// The keys that play one phone: two tilt it left and right, one holds the shoot button down.
struct PhoneKeys {
  SDL_Scancode left;
  SDL_Scancode right;
  SDL_Scancode shoot;
};

inline constexpr PhoneKeys LEFT_PHONE_KEYS{SDL_SCANCODE_A, SDL_SCANCODE_D, SDL_SCANCODE_LSHIFT};
inline constexpr PhoneKeys RIGHT_PHONE_KEYS{SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT, SDL_SCANCODE_RSHIFT};

// Plays the current device from a keyboard, between frames: a tilt key held leans the phone's gravity that
// way (both or neither keep it upright), the shoot key held keeps a finger of its own on the shoot button.
class KeyControls {
 public:
  explicit KeyControls(PhoneKeys keys) : keys_(keys) {}

  // `keyboard` is indexed by scancode, as SDL_GetKeyboardState gives it.
  void Apply(const Uint8* keyboard);

  // Sideways gravity, in g, of a phone tilted by a key.
  static constexpr float TILT = 0.5f;
  // Kept clear of the fingers a mouse or a scripted player uses.
  static constexpr int SHOOT_FINGER = 7;

 private:
  PhoneKeys keys_;
  bool shooting_ = false;
  Vector2 shootAt_;
};

}  // namespace platform::window
