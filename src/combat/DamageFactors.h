#pragma once

#include <map>
#include <memory>

#include "combat/BaseDamageFactorSO.h"
#include "combat/DamageType.h"
#include "platform/engine/Component.h"

// A unit's own copy of its factor table, fixed at wake until the unit swaps its asset.
class DamageFactors : public platform::Component {
 public:
  std::shared_ptr<const BaseDamageFactorSO> damageFactorSo;  // editor

  // The type's factor times the value, truncated toward zero; a type the table lacks deals nothing.
  int FactoredDamage(DamageInfo info) const;
  // Takes the table of the asset damageFactorSo holds now.
  void SetNewDamageFactor();
  float Factor(DamageType type) const;

  void Awake() override;

 protected:
  std::map<DamageType, float> dictionary;
};
