#pragma once

#include <optional>

#include "app/common/GarageCarState.h"
#include "progression/CostModel.h"
#include "progression/GarageCarConfig.h"

// The garage's model of one car.
struct GarageCar {
  GarageCarState CurrentGarageCarState = GarageCarState::Hidden;
  std::optional<CostModel> Cost;
  GarageCarConfig garageCarConfig;
};
