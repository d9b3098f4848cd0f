/*
 * Turns the chest enumerations into their member names through one switch per type.
 */
#include "progression/RewardContentType.h"
#include "progression/RewardQuality.h"

const char* ToString(RewardContentType type) {
  // No default case, so compilers that check switches can report a member added without a name. A
  // value such as 7 matches no case and falls through to "Unknown".
  switch (type) {
    case RewardContentType::SoftCurrency: return "SoftCurrency";
    case RewardContentType::Sticker: return "Sticker";
    case RewardContentType::ReviveToken: return "ReviveToken";
    case RewardContentType::HardCurrency: return "HardCurrency";
  }
  return "Unknown";
}

const char* ToString(RewardQuality quality) {
  switch (quality) {
    case RewardQuality::Common: return "Common";
    case RewardQuality::Rare: return "Rare";
    case RewardQuality::Epic: return "Epic";
    case RewardQuality::Mythic: return "Mythic";
    case RewardQuality::Legendary: return "Legendary";
  }
  return "Unknown";
}
