#pragma once

#include "platform/json/JsonTypes.h"

// Title data "levelDefinitionsLocalized": the levels and their missions, kept as the backend holds them.
struct LevelsConfiguration {
  platform::Json levels;
  platform::Json missions;

  template <class V>
  void Members(V& v) {
    v("levels", levels);
    v("missions", missions);
  }
};
