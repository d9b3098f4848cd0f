#pragma once

#include "app/common/PlayerRole.h"
#include "platform/gameevents/GameVariable.h"

// The local-role shared variable: its change event tells role-dependent components to look again at
// the local player's role.
class PlayerStatusSo : public platform::gameevents::Variable<PlayerRole> {
 public:
  using Variable::Variable;
};
