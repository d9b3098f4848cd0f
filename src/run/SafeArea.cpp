/*
 * Converts the screen's safe area from pixels into anchor fractions for the rectangle. Creation
 * starts a routine that waits for the rectangle, and Update repeats the work when the orientation
 * changes. Both go through AnchorsToSafeArea, which does nothing while the scaler is inactive.
 */
#include "run/SafeArea.h"

void SafeArea::OnCreate() {
  // Recorded first, so that the first Update does not take the starting orientation for a change.
  _previousOrientation = platform::render::Screen::Orientation();
  _rectTransform = GetComponent<platform::ui::RectTransform>();
  StartRoutine(AnchorOnceRectangleKnown());
}

platform::Routine SafeArea::AnchorOnceRectangleKnown() {
  platform::WaitUntil known{[this] {
    // Fetched again at each check until the component is there.
    if (!_rectTransform) _rectTransform = GetComponent<platform::ui::RectTransform>();
    return static_cast<bool>(_rectTransform);
  }};
  co_await known;
  AnchorsToSafeArea();
}

void SafeArea::Update() {
  const platform::render::ScreenOrientation orientation = platform::render::Screen::Orientation();
  if (orientation == _previousOrientation) return;
  // Stored even while the scaler is inactive; SetSafeScalerActive catches up by anchoring when it
  // is turned on. Turning it off leaves the anchors where they are.
  _previousOrientation = orientation;
  AnchorsToSafeArea();
}

void SafeArea::SetSafeScalerActive(bool active) {
  _safeScalerActive = active;
  if (active) AnchorsToSafeArea();
}

void SafeArea::AnchorsToSafeArea() {
  if (_safeScalerActive) ApplySafeAreaAnchors();
}

void SafeArea::ApplySafeAreaAnchors() {
  _safeArea = platform::render::Screen::SafeArea();
  const auto width = static_cast<float>(platform::render::Screen::Width());
  const auto height = static_cast<float>(platform::render::Screen::Height());
  // On a screen 1000 wide, a safe area with x 50 and width 900 gives 50 / 1000 = 0.05 here and 950
  // / 1000 = 0.95 for the maximum.
  _minAnchor = {_safeArea.x / width, _safeArea.y / height};
  _maxAnchor = {(_safeArea.x + _safeArea.width) / width, (_safeArea.y + _safeArea.height) / height};
  if (!_rectTransform) _rectTransform = GetComponent<platform::ui::RectTransform>();
  if (!_rectTransform) return;
  _rectTransform->anchorMin = _minAnchor;
  _rectTransform->anchorMax = _maxAnchor;
}
