/*
 * Taps a star button and checks that isValidRating decides which of the two popups opens, the
 * other staying closed.
 */
#include <gtest/gtest.h>

#include "app/review/RateStar.h"
#include "platform/ui/UiTestSupport.h"

namespace {

TEST(RateStarTest, APressOpensTheGoodOrTheBadRatingPopup) {
  for (const bool valid : {true, false}) {
    SCOPED_TRACE(valid);
    platform::testing::UiFixture fixture;
    auto canvas = fixture.MakeCanvas("Canvas");
    auto good = fixture.MakeRect("GoodRatingPopup", canvas, 0, 500, 1000, 500, false);
    auto bad = fixture.MakeRect("BadRatingPopup", canvas, 0, 500, 1000, 500, false);
    // Both start hidden, so an active popup can come from the press alone.
    good->SetActive(false);
    bad->SetActive(false);
    auto starObject = fixture.MakeRect("Star", canvas, 0, 0, 100, 100);
    auto star = starObject->AddComponent<RateStar>();
    star->isValidRating = valid;
    star->goodRatingPopup = good;
    star->badRatingPopup = bad;
    starObject->AddComponent<platform::ui::Button>()->onClick.AddPersistentListener(star.Get(), &RateStar::OnPress);

    // The point is the middle of the 100 by 100 star.
    fixture.Events().Tap({50, 50});
    EXPECT_EQ(good->ActiveSelf(), valid);
    EXPECT_EQ(bad->ActiveSelf(), !valid);
  }
}

}  // namespace
