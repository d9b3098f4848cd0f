/*
 * Polls the device orientation from a routine and turns the screen when the device lies on the
 * other landscape side. Awake claims the per-device slot, Start begins polling for the holder of
 * that slot, and OnDestroy frees it. A duplicate therefore neither polls nor clears the slot.
 */
#include "app/components/DeviceOrientationManager.h"

#include "platform/engine/Engine.h"
#include "platform/render/Screen.h"

using platform::input::DeviceOrientation;
using platform::render::Screen;
using platform::render::ScreenOrientation;

void DeviceOrientationManager::Awake() {
  if (!*_instance) {
    *_instance = platform::Ref<DeviceOrientationManager>::FromThis(this);
  } else {
    platform::Destroy(GetSceneObjectRef());
  }
  Screen::SetFullScreen(true);
}

void DeviceOrientationManager::Start() {
  if (_instance->Get() == this) StartRoutine(CheckOrientation());
}

void DeviceOrientationManager::OnDestroy() {
  if (_instance->Get() == this) _instance->Reset();
}

platform::Routine DeviceOrientationManager::CheckOrientation() {
  while (true) {
    _orientation = platform::input::Input::GetDeviceOrientation();
    // The screen is set only when it differs, so an unchanged orientation costs a comparison per
    // pass.
    if (_orientation == DeviceOrientation::LandscapeLeft && Screen::Orientation() != ScreenOrientation::LandscapeLeft) {
      Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    } else if (_orientation == DeviceOrientation::LandscapeRight &&
               Screen::Orientation() != ScreenOrientation::LandscapeRight) {
      Screen::SetOrientation(ScreenOrientation::LandscapeRight);
    }
    // Built anew on each pass, so a changed checkFrequency applies from the next wait.
    platform::WaitForSecondsRealtime wait{checkFrequency};
    co_await wait;
  }
}
