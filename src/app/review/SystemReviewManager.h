#pragma once

#include <string>

#include "app/review/ReviewHelper.h"
#include "platform/engine/Component.h"
#include "platform/engine/DeviceLocal.h"

// The one live owner of the store-rating back end; the rate window prepares it and rates through it.
class SystemReviewManager : public platform::Component {
 public:
  static platform::Ref<SystemReviewManager> Instance() { return instance; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void RateApp();
  bool IsReviewHelperInitialized() const;
  void InitializeRating();

 private:
  // Set at Start: the platform's back end and the app's store identifier.
  platform::Ref<ReviewHelper> _reviewHelper;
  std::string _appPackageNameOrID;
  static inline platform::DeviceStatic<platform::Ref<SystemReviewManager>> instance;
};
