#pragma once

#include <string>

#include "app/review/ReviewHelper.h"
#include "platform/engine/Component.h"
#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Engine.h"

// The process-wide owner of the review back end.
class SystemReviewManager : public platform::Component {
 public:
  platform::Ref<ReviewHelper> _reviewHelper;
  std::string _appPackageNameOrID;

  static platform::Ref<SystemReviewManager> Instance() { return *instance; }

  void RateApp() { _reviewHelper->Rate(_appPackageNameOrID); }
  bool IsReviewHelperInitialized() const { return _reviewHelper->IsHelperInitialized(); }
  void InitializeRating() { _reviewHelper->InitializeHelper(); }

  void Awake() override {
    if (*instance) {
      platform::Destroy(GetSceneObjectRef());
      return;
    }
    *instance = platform::Ref<SystemReviewManager>::FromThis(this);
  }

 private:
  static inline platform::DeviceLocal<platform::Ref<SystemReviewManager>> instance;
};
