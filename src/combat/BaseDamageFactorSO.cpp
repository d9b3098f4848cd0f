/*
 * Turns the edited rows into a lookup table that is rebuilt from scratch each time it is enabled.
 */
#include "combat/BaseDamageFactorSO.h"

void BaseDamageFactorSO::OnEnable() {
  dictionary.clear();
  for (DamageType type : ALL_DAMAGE_TYPES) dictionary[type] = 0;
  for (const DamageFactor& row : factors) dictionary[row.damageType] = row.factor;
  // Written last so that no row can override it.
  dictionary[DamageType::Unavoidable] = 1;
}
