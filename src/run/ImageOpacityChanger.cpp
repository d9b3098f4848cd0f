/*
 * Runs each opacity change as a routine that blends the image, frame by frame, from the colour it
 * has when the routine begins to a target built in Start.
 */
#include "run/ImageOpacityChanger.h"

#include <stdexcept>

#include "platform/engine/Time.h"

void ImageOpacityChanger::Start() {
  _image = GetComponent<platform::ui::Image>();
  if (!_image) throw std::runtime_error("Couldn't get image color in " + Name());
  _pressedOpacityColor = {1, 1, 1, pressedOpacity};
  _unusableOpacityColor = {1, 1, 1, unusableOpacity};
}

void ImageOpacityChanger::ChangeOpacityPressed() {
  StartRoutine(Fade(_pressedOpacityColor));
}

void ImageOpacityChanger::ChangeOpacityUnusable() {
  // A fade still running would keep writing the same colour, so it ends first.
  StopAllRoutines();
  StartRoutine(Fade(_unusableOpacityColor));
}

// Goes back to opaque white, not to a colour remembered from the scene.
void ImageOpacityChanger::RestoreOpacity() {
  StopAllRoutines();
  StartRoutine(Fade(platform::Color::White()));
}

platform::Routine ImageOpacityChanger::Fade(platform::Color target) {
  if (!_image) co_return;
  const platform::Color from = _image->color;
  float t = 0;
  while (t < 1) {
    // No duration: at the end at once.
    t = opacityChangeDurationInSeconds > 0 ? t + platform::CurrentTime().DeltaTime() / opacityChangeDurationInSeconds
                                           : 1;
    _image->color = platform::Color::Lerp(from, target, t);
    co_await platform::NextFrame{};
  }
}
