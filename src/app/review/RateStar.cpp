/*
 * Picks the popup by isValidRating and shows it, or logs an error when that popup is unassigned.
 */
#include "app/review/RateStar.h"

#include "platform/engine/Logger.h"

void RateStar::OnPress() {
  const platform::Ref<platform::SceneObject>& popup = isValidRating ? goodRatingPopup : badRatingPopup;
  if (!popup) {
    platform::LogError("RateStar::OnPress : no popup to show");
    return;
  }
  popup->SetActive(true);
}
