#include "progression/GarageCarPickerController.h"

#include <stdexcept>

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
    // The player's level plays no part: a car with an unlock level stays hidden until it is owned.
    if (inventory.DoesPlayerOwnItem(config.CarName)) {
      // An owned car shows no price; the first car's free price would only log the zero-price error.
      car.CurrentGarageCarState = GarageCarState::Owned;
      _cars.push_back(std::move(car));
      continue;
    }
    car.CurrentGarageCarState = config.UnlockLevel <= 0 ? GarageCarState::Discovered : GarageCarState::Hidden;
    // A price in an item that is no currency ends the rebuild here rather than the inventory refresh
    // that raised it (the run's end awaits that refresh).
    try {
      car.Cost = inventory.GetItemCost(config.CarName);
    } catch (const std::out_of_range& error) {
      platform::LogError("GarageCarPickerController::RefreshCars : " + std::string(error.what()));
      break;
    }
    _cars.push_back(std::move(car));
  }
  if (_cars.empty()) return;
  if (!_currentCarView || !FindCar(*_currentCarView)) _currentCarView = _cars.front().garageCarConfig.CarName;
}

GarageCar* GarageCarPickerController::FindCar(const std::string& carName) {
  for (auto& car : _cars) {
    if (car.garageCarConfig.CarName == carName) return &car;
  }
  return nullptr;
}

GarageCar* GarageCarPickerController::FindCarByName(const std::string& carName) {
  GarageCar* car = FindCar(carName);
  if (car == nullptr)
    platform::LogError("GarageCarPickerController::FindCarByName - Car with name " + carName + " not found");
  return car;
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
  if (GarageCar* car = FindCarByName(carName)) car->CurrentGarageCarState = state;
}

void GarageCarPickerController::SelectCarByName(const std::string& carName) {
  if (FindCarByName(carName) == nullptr) return;
  _currentCarView = carName;
  OnUpdateGarageCarViewedEvent.Invoke(carName);
}

void GarageCarPickerController::UpdateGarageCarColors(bool isLocalPlayerDriver, PlayerColor localPlayerColor) {
  _shownWithLocalDriver = isLocalPlayerDriver;
  _shownColor = localPlayerColor;
}
