#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/common/PlayerColor.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "progression/GarageCar.h"
#include "progression/GarageCarConfigs.h"

// The garage's car list: which car is viewed, and each car's model (state and price).
// Until the garage panel is built it holds no 3D car views, only the models and the viewed car.
class GarageCarPickerController : public platform::Component {
 public:
  // While set the picker does not move between cars.
  bool lockScrolling = false;
  platform::Event<const std::string&> OnUpdateGarageCarViewedEvent;

  void OnDestroy() override;

  // Keeps the list, builds the models at once and again after every inventory refresh.
  void Init(std::shared_ptr<const GarageCarConfigs> carConfigs);
  // The viewed car's model; none, with an error log, when there is none.
  GarageCar* GetSelectedCarModel();
  void RefreshCarState(const std::string& carName, GarageCarState state);
  // Makes that car the viewed one; an unknown name is logged and does nothing.
  void SelectCarByName(const std::string& carName);
  void UpdateGarageCarColors(bool isLocalPlayerDriver, PlayerColor localPlayerColor);

  const std::vector<GarageCar>& Cars() const { return _cars; }
  PlayerColor ShownColor() const { return _shownColor; }
  bool ShownWithLocalDriver() const { return _shownWithLocalDriver; }

 private:
  void RefreshCars();
  GarageCar* FindCar(const std::string& carName);
  // FindCar that logs a name no car carries.
  GarageCar* FindCarByName(const std::string& carName);

  std::shared_ptr<const GarageCarConfigs> _carConfigs;
  std::vector<GarageCar> _cars;
  std::optional<std::string> _currentCarView;
  PlayerColor _shownColor = PlayerColor::Undefined;
  bool _shownWithLocalDriver = true;
  bool _subscribed = false;
};
