#include "progression/GarageCarPickerController.h"

#include "platform/engine/Logger.h"
#include "progression/InventoryManager.h"

void GarageCarPickerController::Init(std::shared_ptr<const GarageCarConfigs> carConfigs) {
  _carConfigs = std::move(carConfigs);
  RefreshCars();
  if (!_subscribed) {
    InventoryManager::Instance().OnInventoryUpdatedEvent.Subscribe(this, &GarageCarPickerController::RefreshCars);
    _subscribed = true;
  }
}

void GarageCarPickerController::OnDestroy() {
  if (_subscribed) {
    InventoryManager::Instance().OnInventoryUpdatedEvent.Unsubscribe(this, &GarageCarPickerController::RefreshCars);
  }
}

void GarageCarPickerController::RefreshCars() {
  _cars.clear();
  if (!_carConfigs) return;
  auto& inventory = InventoryManager::Instance();
  for (const auto& config : _carConfigs->CarConfigs) {
    GarageCar car;
    car.garageCarConfig = config;
    car.CurrentGarageCarState =
        inventory.DoesPlayerOwnItem(config.CarName) ? GarageCarState::Owned : GarageCarState::Discovered;
    _cars.push_back(std::move(car));
  }
  if (!_currentCarView && !_cars.empty()) _currentCarView = _cars.front().garageCarConfig.CarName;
}

GarageCar* GarageCarPickerController::FindCar(const std::string& carName) {
  for (auto& car : _cars) {
    if (car.garageCarConfig.CarName == carName) return &car;
  }
  return nullptr;
}

GarageCar* GarageCarPickerController::GetSelectedCarModel() {
  if (!_currentCarView) {
    platform::LogError(
        "GarageCarPickerController::GetSelectedCarModel : No currently selected car (_currentCarView is null)");
    return nullptr;
  }
  GarageCar* car = FindCar(*_currentCarView);
  if (car == nullptr) {
    platform::LogError("GarageCarPickerController::GetSelectedCarModel : Can't get any garage car model with name " +
                       *_currentCarView);
  }
  return car;
}

void GarageCarPickerController::RefreshCarState(const std::string& carName, GarageCarState state) {
  if (GarageCar* car = FindCar(carName)) car->CurrentGarageCarState = state;
}

void GarageCarPickerController::SelectCarByName(const std::string& carName) {
  if (FindCar(carName) == nullptr) return;
  _currentCarView = carName;
  OnUpdateGarageCarViewedEvent.Invoke(carName);
}

void GarageCarPickerController::UpdateGarageCarColors(bool isLocalPlayerDriver, PlayerColor localPlayerColor) {
  _shownWithLocalDriver = isLocalPlayerDriver;
  _shownColor = localPlayerColor;
}
