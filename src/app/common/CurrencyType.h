/*
 * Declares the currency kinds with fixed numeric values and pairs each with the text name exposed
 * through platform::EnumNames.
 */
#pragma once

#include <cstdint>

#include "platform/json/EnumNames.h"

enum class CurrencyType : std::int32_t { SoftCurrency = 0, HardCurrency = 1 };

template <>
struct platform::EnumNames<CurrencyType> {
  static constexpr EnumName<CurrencyType> NAMES[] = {{CurrencyType::SoftCurrency, "SoftCurrency"},
                                                     {CurrencyType::HardCurrency, "HardCurrency"}};
};
