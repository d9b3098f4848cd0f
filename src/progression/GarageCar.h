#pragma once

#include <optional>
#include <utility>

#include "app/common/GarageCarState.h"
#include "progression/CostModel.h"
#include "progression/GarageCarConfig.h"

// The garage's record of one car while the carousel is built: its config, state and price (none when the
// catalog has none).
class GarageCar {
 public:
  GarageCar(::GarageCarConfig config, GarageCarState state, std::optional<CostModel> cost)
      : _garageCarConfig(std::move(config)), _currentState(state), _cost(cost) {}

  // Qualified: inside this class the bare name is the read-only property below.
  const ::GarageCarConfig& GarageCarConfig() const { return _garageCarConfig; }
  GarageCarState CurrentGarageCarState() const { return _currentState; }
  const std::optional<CostModel>& Cost() const { return _cost; }
  void UpdateState(GarageCarState state) { _currentState = state; }

 private:
  ::GarageCarConfig _garageCarConfig;
  GarageCarState _currentState;
  std::optional<CostModel> _cost;
};
