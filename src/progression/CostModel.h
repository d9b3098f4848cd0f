#pragma once

#include "app/common/CurrencyType.h"

// A price: an amount of one currency.
struct CostModel {
  CurrencyType currencyType = CurrencyType::SoftCurrency;
  int amount = 0;
};
