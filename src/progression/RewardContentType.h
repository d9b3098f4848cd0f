#pragma once

// What a reward chest holds.
enum class RewardContentType { SoftCurrency = 0, Sticker = 1, ReviveToken = 2, HardCurrency = 3 };

// The member's name ("SoftCurrency"); "Unknown" for a value outside the enumeration.
const char* ToString(RewardContentType type);
