#pragma once

#include <string>

#include "progression/CardSettings.h"

// A look of the reward card and the placeholder of its bottom wording.
struct CardConfig {
  ::CardSettings CardSettings;
  // Receives the completed missions over the missions, as "1/3".
  std::string TextProgressReplacementKey = "{x/x}";
};
