#pragma once

#include "combat/DamageInterfaces.h"
#include "platform/engine/Component.h"

// The damage an object deals on contact, as set on it.
class DamageInflicter : public platform::Component, public IDamageInflicter {
 public:
  DamageInfo damageInfo;  // editor

  DamageInfo GetDamageInfo() const override { return damageInfo; }
};
