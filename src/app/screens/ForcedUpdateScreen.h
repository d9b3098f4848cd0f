#pragma once

#include "app/screens/QyrScreen.h"

// The full-screen dead end shown when the running version is no longer accepted.
class ForcedUpdateScreen : public QyrScreen<std::nullptr_t> {
 public:
  void Init(std::nullptr_t) override {}
  // The screen's button: opens the store page.
  void RedirectToStore();
};
