/*
 * The amount check in the constructor only logs; callers still receive the object.
 */
#include "progression/CostModel.h"

#include "platform/engine/Logger.h"

CostModel::CostModel(CurrencyType costCurrencyType, std::int32_t amount)
    : _amount(amount), _costCurrencyType(costCurrencyType) {
  if (amount <= 0) platform::LogError("Cost::Cost : amount <= 0");
}
