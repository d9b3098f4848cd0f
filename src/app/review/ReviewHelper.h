#pragma once

#include <string>

#include "platform/engine/Component.h"

// A store-rating back end: prepares the in-app review ahead of time and rates in-app or on the store page.
class ReviewHelper : public platform::Component {
 public:
  virtual void InitializeHelper() = 0;
  virtual void ResetHelper() = 0;
  virtual bool IsHelperInitialized() const = 0;
  virtual void Rate(const std::string& packageNameOrID) = 0;

 protected:
  virtual void RedirectUserToRatePage(const std::string& packageNameOrID) = 0;
};
