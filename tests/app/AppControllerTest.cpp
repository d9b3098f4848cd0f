/*
 * Checks which room id a device starts from: its own, unless it is paired as the guest and the
 * mate's short id is not blank.
 */
#include <gtest/gtest.h>

#include "app/AppController.h"

namespace {

TEST(AppControllerTest, TheFirstRoomIsTheMatesOnlyForAGuestWithAMateCode) {
  const PairedWithData guest{"Mate", "MATE23", "MATEID", false, "1.4.2"};
  PairedWithData owner = guest;
  owner.isLocalPlayerRoomOwner = true;
  PairedWithData blankCode = guest;
  // Spaces, not an empty string, so a mere test for emptiness would fail this case.
  blankCode.mateShortId = "  ";
  struct Case {
    const char* what;
    std::optional<PairedWithData> pairing;
    const char* base;
  } cases[] = {
      {"not paired", std::nullopt, "OWN234"},
      {"paired as the room owner", owner, "OWN234"},
      {"paired as the guest", guest, "MATE23"},
      {"paired as the guest of a blank code", blankCode, "OWN234"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AppController::GetStartingBaseRoomId("OWN234", c.pairing), c.base) << c.what;
  }
}

}  // namespace
