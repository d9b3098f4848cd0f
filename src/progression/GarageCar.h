#pragma once

#include "progression/CostModel.h"
#include "progression/GarageCarConfig.h"
#include "progression/GarageCarState.h"

// The garage's model of one car.
struct GarageCar {
  GarageCarState CurrentGarageCarState = GarageCarState::Hidden;
  CostModel Cost;
  GarageCarConfig garageCarConfig;
};
