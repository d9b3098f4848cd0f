#pragma once

#include <cstdint>

#include "app/common/CurrencyType.h"

// A price: an amount of one currency. An amount of 0 or less is logged as an error but still made.
class CostModel {
 public:
  CostModel(CurrencyType costCurrencyType, std::int32_t amount);

  std::int32_t Amount() const { return _amount; }
  CurrencyType CostCurrencyType() const { return _costCurrencyType; }

 private:
  std::int32_t _amount;
  CurrencyType _costCurrencyType;
};
