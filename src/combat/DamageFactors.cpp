/*
 * Copies the asset's table into the unit and scales damage by it.
 */
#include "combat/DamageFactors.h"

void DamageFactors::Awake() {
  SetNewDamageFactor();
}

void DamageFactors::SetNewDamageFactor() {
  // Clearing first means that without an asset every factor is 0.
  dictionary.clear();
  if (damageFactorSo) dictionary = damageFactorSo->dictionary;
}

float DamageFactors::Factor(DamageType type) const {
  const auto it = dictionary.find(type);
  return it == dictionary.end() ? 0.0f : it->second;
}

int DamageFactors::FactoredDamage(DamageInfo info) const {
  // A factor of 0.5 on 5 points gives 2.5, so 2.
  return static_cast<int>(Factor(info.type) * static_cast<float>(info.value));
}
