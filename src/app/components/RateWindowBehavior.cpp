/*
 * Sizes the window once on waking, then passes preparation and rating to the shared
 * SystemReviewManager, doing nothing but log when there is none.
 */
#include "app/components/RateWindowBehavior.h"

#include "app/review/SystemReviewManager.h"
#include "platform/engine/Logger.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"

namespace {

// Returns the empty reference after logging, so callers must test it; the operation name tells
// which call failed.
platform::Ref<SystemReviewManager> ReviewManager(const char* operation) {
  auto manager = SystemReviewManager::Instance();
  if (!manager) platform::LogError(std::string("RateWindowBehavior::") + operation + " : no SystemReviewManager");
  return manager;
}

}  // namespace

void RateWindowBehavior::Awake() {
  if (auto rect = GetComponent<platform::ui::RectTransform>()) {
    rect->SetSizeWithCurrentAnchors(0, static_cast<float>(platform::render::Screen::Width()));
  }
}

void RateWindowBehavior::OnEnable() {
  auto manager = ReviewManager("OnEnable");
  // A helper that holds a token or must redirect already counts as initialized.
  if (manager && !manager->IsReviewHelperInitialized()) manager->InitializeRating();
}

void RateWindowBehavior::Rate() {
  if (auto manager = ReviewManager("Rate")) manager->RateApp();
}
