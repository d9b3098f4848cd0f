/*
 * Builds one slot per configured car and moves their common parent, the slider, so that the
 * current car sits at world x 0. A drag moves the slider in Update and leaves inertia behind;
 * after release the slider glides while that inertia can still reach the next car, then settles on
 * the current one. _isMoving, _currentInertia and _lerpTimer decide which of these phases runs.
 * Init must supply the configs before any slot exists, and each inventory update then rebuilds all
 * slots.
 */
#include "progression/GarageCarPickerController.h"

#include <cmath>
#include <stdexcept>

#include "online/LobbyScreenManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"
#include "platform/engine/Math.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "progression/InventoryManager.h"

using platform::Ref;

void GarageCarPickerController::Awake() {
  LobbyScreenManager::OnLobbyScreenChanged->Subscribe(this, &GarageCarPickerController::OnLobbyScreenChanged);
  _lockScrolling = false;
  // A timer at its full time means no settling is due; a release or a step to a neighbour sets it
  // to 0 to start one.
  _lerpTimer = _timeToLerpToCenter;
  // The slider may be pulled this far past the first car: 2.5 units at a spacing of 7.5.
  _spacingOffset = _spacing / 3;
}

void GarageCarPickerController::OnDestroy() {
  LobbyScreenManager::OnLobbyScreenChanged->Unsubscribe(this, &GarageCarPickerController::OnLobbyScreenChanged);
  if (_subscribed) {
    InventoryManager::Instance().OnInventoryUpdatedEvent.Unsubscribe(this, &GarageCarPickerController::RefreshCars);
  }
}

void GarageCarPickerController::Init(std::shared_ptr<const GarageCarConfigs> carConfigs) {
  _garageCarConfigs = std::move(carConfigs);
  RefreshCars();
  // Init may run again with other configs; the flag keeps the rebuild from being subscribed twice.
  if (!_subscribed) {
    InventoryManager::Instance().OnInventoryUpdatedEvent.Subscribe(this, &GarageCarPickerController::RefreshCars);
    _subscribed = true;
  }
}

void GarageCarPickerController::RefreshCars() {
  std::optional<std::string> remembered;
  // The views are about to be destroyed, so the choice is carried over by name and looked up again
  // among the new slots.
  if (_currentCarView) remembered = _currentCarView->CarName();
  auto& engine = GetSceneObject().GetEngine();
  for (const auto& view : _garageCarViews) {
    if (view) engine.DestroyImmediate(view->GetSceneObjectRef());
  }
  _garageCarViews.clear();
  _garageCars.clear();
  _currentCarView = {};
  if (_garageCarConfigs) {
    auto& inventory = InventoryManager::Instance();
    for (const auto& config : _garageCarConfigs->CarConfigs) {
      // The player's level plays no part: a car with an unlock level stays hidden until it is owned.
      GarageCarState state = GarageCarState::Owned;
      std::optional<CostModel> cost;
      if (!inventory.DoesPlayerOwnItem(config.CarName)) {
        state = config.UnlockLevel <= 0 ? GarageCarState::Discovered : GarageCarState::Hidden;
        // A price in an item that is no currency ends the rebuild here rather than the inventory update
        // that raised it (the run's end awaits that update).
        try {
          cost = inventory.GetItemCost(config.CarName);
        } catch (const std::out_of_range& error) {
          // Cars already built keep their slots; this one and those after it get none until the
          // next rebuild.
          platform::LogError("GarageCarPickerController::RefreshCars : " + std::string(error.what()));
          break;
        }
      }
      auto slot = engine.Instantiate(_carSlotTemplate, {.parent = _carPickerSliderTransform});
      auto view = slot ? slot->GetComponent<GarageCarView>() : Ref<GarageCarView>();
      if (!view) {
        platform::LogError("GarageCarPickerController::RefreshCars : the slot template " + _carSlotTemplate +
                           " carries no GarageCarView");
        if (slot) engine.DestroyImmediate(slot);
        break;
      }
      // Records are keyed by name: two configs with the same name get two slots but share one
      // record, that of the later config.
      auto record = _garageCars.insert_or_assign(config.CarName, GarageCar(config, state, cost)).first;
      slot->SetName("CarSlot-" + config.CarName);
      slot->SetActive(true);
      view->Initialize(record->second);
      _garageCarViews.push_back(view);
    }
  }
  // Forced, because the spacing is usually unchanged since the last rebuild and the new slots
  // would otherwise not be laid out.
  UpdateSpacing(true);
  if (_garageCarViews.empty()) return;
  Ref<GarageCarView> current;
  if (remembered) current = FindCar(*remembered);
  // Assigned directly, so a rebuild raises no viewed event and leaves the slider and its target
  // where they were.
  _currentCarView = current ? current : _garageCarViews.front();
  if (_colors) UpdateGarageCarColors(_colors->first, _colors->second);
  // New slots come at the template's scale; the middle one is drawn larger at once, not at the next drag.
  ScaleAllCarViews();
}

void GarageCarPickerController::UpdateSpacing(bool forced) {
  if (_garageCarViews.empty()) return;
  if (!forced && std::abs(_appliedSpacing - _spacing) <= 1e-7f) return;
  for (std::size_t i = 0; i < _garageCarViews.size(); ++i) {
    // At a spacing of 7.5 the slots lie at 0, 7.5 and 15, so the third car is centred with the
    // slider at -15.
    _garageCarViews[i]->GetSceneObject().GetTransform().SetLocalPosition({_spacing * static_cast<float>(i), 0, 0});
  }
  _spacingOffset = _spacing / 3;
  _appliedSpacing = _spacing;
}

Ref<GarageCarView> GarageCarPickerController::FindCar(const std::string& carName) const {
  for (const auto& view : _garageCarViews) {
    if (view->CarName() == carName) return view;
  }
  return {};
}

Ref<GarageCarView> GarageCarPickerController::FindCarByName(const std::string& carName) const {
  auto view = FindCar(carName);
  if (!view) platform::LogError("GarageCarPickerController::FindCarByName - Car with name " + carName + " not found");
  return view;
}

void GarageCarPickerController::SelectCarByName(const std::string& carName) {
  // This sets the settling target but does not restart the timer; opening the garage screen jumps
  // to the target.
  if (auto view = FindCarByName(carName)) SetCurrentCarView(view);
}

GarageCar* GarageCarPickerController::GetSelectedCarModel() {
  if (!_currentCarView) {
    platform::LogError(
        "GarageCarPickerController::GetSelectedCarModel : No currently selected car (_currentCarView is null)");
    return nullptr;
  }
  auto found = _garageCars.find(_currentCarView->CarName());
  if (found == _garageCars.end()) {
    platform::LogError("GarageCarPickerController::GetSelectedCarModel : Can't get any garage car model with name " +
                       _currentCarView->CarName());
    return nullptr;
  }
  return &found->second;
}

void GarageCarPickerController::RefreshCarState(const std::string& carName, GarageCarState state) {
  // Only the slot's look changes here; the record that GetSelectedCarModel returns keeps its
  // state.
  if (auto view = FindCarByName(carName)) view->UpdateState(state);
}

void GarageCarPickerController::UpdateGarageCarColors(bool isLocalPlayerDriver, PlayerColor localPlayerColor) {
  _colors = {isLocalPlayerDriver, localPlayerColor};
  for (const auto& view : _garageCarViews) view->UpdateColor(isLocalPlayerDriver, localPlayerColor);
}

void GarageCarPickerController::OnLobbyScreenChanged(LobbyScreenType tab) {
  const bool garage = tab == LobbyScreenType::Garage;
  // Off the garage screen the collider is disabled, so it takes no new presses there.
  if (_panInputCollider) _panInputCollider->SetEnabled(garage);
  if (!garage) return;
  if (_currentCarView) {
    // The slider jumps to the car instead of easing, so the garage opens with it already centred.
    _lerpEndXPosition = -_currentCarView->GetSceneObject().GetTransform().LocalPosition().x;
    SetSliderX(_lerpEndXPosition);
  } else if (!_garageCarViews.empty()) {
    _currentCarView = _garageCarViews.front();
    _lerpEndXPosition = 0;
    SetSliderX(0);
  }
  if (_currentCarView) ScaleCarView(*_currentCarView);
}

// Needs a view that exists. The event is raised even when the view was already current, as when
// stepping past either end.
void GarageCarPickerController::SetCurrentCarView(const Ref<GarageCarView>& view) {
  _currentCarView = view;
  _lerpEndXPosition = -view->GetSceneObject().GetTransform().LocalPosition().x;
  OnUpdateGarageCarViewedEvent.Invoke(view->CarName());
}

void GarageCarPickerController::OnPointerDown(platform::ui::PointerEventData& eventData) {
  if (_lockScrolling) return;
  _pressed = true;
  _pointerId = eventData.pointerId;
  // Compared on release, to tell whether the drag itself already changed the current car.
  _carViewOnMouseDown = _currentCarView;
  _mouseXReference = eventData.position.x;
  _clickProgression = 0;
}

void GarageCarPickerController::OnPointerUp(platform::ui::PointerEventData& eventData) {
  if (!_pressed) return;
  // Cleared before the lock is checked, so a press that ends while scrolling is locked does not
  // stay open.
  _pressed = false;
  if (_lockScrolling) return;
  // A move made since the last frame still counts: a flick within one frame is a drag too.
  if (eventData.position.x != _mouseXReference) DragStep(eventData.position.x);
  _isMoving = false;
  UpdateCurrentCarView();
  _lerpTimer = 0;
  if (!_currentCarView || _currentCarView != _carViewOnMouseDown) return;
  const float x = WorldX(*_currentCarView);
  const float distance = std::abs(x);
  // The distance needed grows with the time held. At a spacing of 7.5 a progression of 0.2 asks
  // for more than 0.75 units, a full 1 for more than 3.75, half the spacing. A quick short flick
  // thus still changes the car, while _adjacentCarThreshold filters out plain taps.
  if (distance > _adjacentCarThreshold && distance > _spacing * 0.5f * _clickProgression) {
    // A car left of the middle was dragged leftwards, which brings in the next one.
    NavigateToAdjacentCar(x < 0);
  }
}

void GarageCarPickerController::DragStep(float pointerX) {
  _isMoving = true;
  // 100 pixels at the default multiplier move the slider by 1 unit.
  PanPicker((pointerX - _mouseXReference) * _panMultiplier);
  _mouseXReference = pointerX;
  if (_clickProgression > 1) {
    _clickProgression = 1;
  } else if (_clickProgression < 1) {
    // Grows on each frame the finger is held, moving or not; a step that overshoots 1 is cut back
    // on the following one.
    _clickProgression += DeltaTime() * _clickProgressionSpeed;
  }
}

void GarageCarPickerController::PanPicker(float delta) {
  // Each pan sets the inertia from its own step: a drag step of 1 leaves 0.9, gliding by that
  // leaves 0.81, and so on. A finger held still pans by 0 and so ends the inertia.
  _currentInertia.x = _dragMultiplier * delta;
  const float count = static_cast<float>(_garageCarViews.size());
  // With three cars at a spacing of 7.5 the slider stays between -20 and 2.5, while the cars are
  // centred at -15, -7.5 and 0.
  SetSliderX(platform::math::Clamp(SliderX() + delta, _spacingOffset - _spacing * count, _spacingOffset));
}

void GarageCarPickerController::Update() {
  if (_pressed && !_lockScrolling) {
    for (const auto& touch : platform::input::Input::Touches()) {
      // Other fingers are ignored; only the one that pressed the collider drags.
      if (touch.fingerId == _pointerId) DragStep(touch.position.x);
    }
  }
  if (!_isMoving) {
    if (std::abs(_currentInertia.x) > _inertiaThreshold && HasEnoughInertiaToReachNextCar(_currentInertia.x)) {
      PanPicker(_currentInertia.x);
    } else {
      // What is left cannot reach the next car; kept, it would start the glide again as the settling
      // brings the slider nearer, and carry it past the car it settles on.
      _currentInertia = {};
      CenterOnCurrentCarView();
      // Settling keeps the current car and scales the slots itself, so the nearest-car search is
      // skipped.
      return;
    }
  }
  UpdateCurrentCarView();
}

bool GarageCarPickerController::HasEnoughInertiaToReachNextCar(float inertia) const {
  if (!_currentCarView || std::abs(inertia) <= _inertiaThreshold) return false;
  // The whole remaining glide, the inertia keeping its share each frame.
  const float projected = SliderX() + inertia / (1 - _dragMultiplier);
  // The slider x that would centre the neighbour. From a car at 7.5 with a spacing of 7.5,
  // rightward inertia aims at 0 and leftward inertia at -15.
  const float target =
      (inertia > 0 ? _spacing : -_spacing) - _currentCarView->GetSceneObject().GetTransform().LocalPosition().x;
  return inertia > 0 ? projected >= target : projected <= target;
}

void GarageCarPickerController::UpdateCurrentCarView() {
  for (const auto& view : _garageCarViews) {
    // Strictly nearer, so on a tie the current car stays. One pass can raise the viewed event more
    // than once, when the slots come in order of falling distance.
    if (!_currentCarView || std::abs(WorldX(*view)) < std::abs(WorldX(*_currentCarView))) SetCurrentCarView(view);
    ScaleCarView(*view);
  }
}

void GarageCarPickerController::CenterOnCurrentCarView() {
  if (_lerpTimer >= _timeToLerpToCenter) return;
  _lerpTimer = std::min(_lerpTimer + DeltaTime(), _timeToLerpToCenter);
  // Interpolates from the present position rather than from where settling began, which speeds up
  // the approach; on the last step the share is 1 and the slider lands exactly on the target.
  SetSliderX(platform::math::Lerp(SliderX(), _lerpEndXPosition, _lerpTimer / _timeToLerpToCenter));
  ScaleAllCarViews();
}

void GarageCarPickerController::ScaleCarView(GarageCarView& view) {
  // With the defaults the scale changes over 1.875 units from the middle: at 0 a car has scale
  // 1.25, at 0.9375 it has 1.125, and from 1.875 on it has 1.
  const float t = platform::math::Clamp01(std::abs(WorldX(view)) / (_spacing * 0.5f * _scalingRangeMultiplier));
  view.GetSceneObject().GetTransform().SetLocalScale(_selectedCarScale + (_unselectedCarScale - _selectedCarScale) * t);
}

void GarageCarPickerController::ScaleAllCarViews() {
  for (const auto& view : _garageCarViews) ScaleCarView(*view);
}

void GarageCarPickerController::NavigateToAdjacentCar(bool next) {
  if (!_currentCarView || _garageCarViews.size() < 2) return;
  const auto last = static_cast<int>(_garageCarViews.size()) - 1;
  int index = 0;
  while (index < last && _garageCarViews[static_cast<std::size_t>(index)] != _currentCarView) ++index;
  // The ends do not wrap: going on from the last car selects the last car again.
  index = platform::math::Clamp(index + (next ? 1 : -1), 0, last);
  SetCurrentCarView(_garageCarViews[static_cast<std::size_t>(index)]);
  _lerpTimer = 0;
  _isMoving = false;
  // Inertia left from a drag would make Update glide on instead of settling on the chosen car.
  _currentInertia = {};
}

float GarageCarPickerController::SliderX() const {
  return _carPickerSliderTransform ? _carPickerSliderTransform->GetTransform().LocalPosition().x : 0;
}

void GarageCarPickerController::SetSliderX(float x) {
  if (!_carPickerSliderTransform) return;
  auto& transform = _carPickerSliderTransform->GetTransform();
  auto position = transform.LocalPosition();
  position.x = x;
  transform.SetLocalPosition(position);
}

float GarageCarPickerController::WorldX(const GarageCarView& view) {
  // The middle of the carousel is world x 0, so the sign tells the side and the absolute value the
  // distance.
  return view.GetSceneObject().GetTransform().Position().x;
}

float GarageCarPickerController::DeltaTime() const {
  return GetSceneObject().GetEngine().GetTime().DeltaTime();
}
