#pragma once

// A chest's quality, and the result of each of its upgrade attempts.
enum class RewardQuality { Common = 0, Rare = 1, Epic = 2, Mythic = 3, Legendary = 4 };

// The member's name ("Common"); "Unknown" for a value outside the enumeration.
const char* ToString(RewardQuality quality);
