/*
 * Pairs an integer with the operator to compare it by; a default pair means equal to zero.
 */
#pragma once

#include <cstdint>

enum class ComparisonOperator : std::int32_t {
  Equal = 0,
  LessThan = 1,
  LessOrEqual = 2,
  GreaterThan = 3,
  GreaterOrEqual = 4,
};

enum class ComparisonType : std::int32_t {
  FlatValue = 0,
  Percentage = 1,
};

struct CompareValuePair {
  ::ComparisonOperator ComparisonOperator = ::ComparisonOperator::Equal;
  int Value = 0;
};
