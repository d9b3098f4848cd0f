#pragma once

#include <map>
#include <vector>

#include "combat/DamageType.h"

// A unit's damage factor table, shared between units as an asset.
class BaseDamageFactorSO {
 public:
  static constexpr const char* MENU_NAME = "Vantrel/DamageFactor";
  static constexpr const char* FILE_NAME = "NEW_DamageFactorProfile";

  std::vector<DamageFactor> factors;  // editor
  std::map<DamageType, float> dictionary;

  // Every type at 0, then the rows in order (a later row of a type wins); unavoidable damage always counts
  // whole.
  void OnEnable();
};
