/*
 * Keeps one manager per device across scene loads and forwards rating calls to the back end it
 * creates. Awake settles which instance stays, and Start reads the store identifier and adds the
 * back end. Until Start has run, RateApp and InitializeRating do nothing and
 * IsReviewHelperInitialized returns false.
 */
#include "app/review/SystemReviewManager.h"

#include "app/review/GooglePlayReviewManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"
#include "platform/engine/SceneObject.h"

void SystemReviewManager::Awake() {
  const platform::Ref<SystemReviewManager> live = instance;
  // A reference to a destroyed manager tests as empty, so a new one can take its place.
  if (live && live.Get() != this) {
    platform::Destroy(GetSceneObjectRef());
    return;
  }
  instance = platform::Ref<SystemReviewManager>::FromThis(this);
  GetSceneObject().GetEngine().DontDestroyOnLoad(GetSceneObject());
}

void SystemReviewManager::Start() {
  _appPackageNameOrID = platform::Device::Current().GetApplication().Identifier();
  platform::LogInfo("Initializing SystemReviewManager");
  // Added to this same object, so the back end persists across scene loads along with the manager.
  _reviewHelper = GetSceneObject().AddComponent<GooglePlayReviewManager>();
}

void SystemReviewManager::OnDestroy() {
  const platform::Ref<SystemReviewManager> live = instance;
  // A duplicate being destroyed leaves the live manager registered.
  if (live.Get() == this) instance = platform::Ref<SystemReviewManager>{};
}

void SystemReviewManager::RateApp() {
  if (_reviewHelper) _reviewHelper->Rate(_appPackageNameOrID);
}

bool SystemReviewManager::IsReviewHelperInitialized() const {
  return _reviewHelper && _reviewHelper->IsHelperInitialized();
}

void SystemReviewManager::InitializeRating() {
  if (_reviewHelper) _reviewHelper->InitializeHelper();
}
