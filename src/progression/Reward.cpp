/*
 * Plays out a reward's upgrade attempts and picks its content. Each attempt rolls a quality, by
 * chance or by the pity rule, and the quality can only rise. A run of Common rolls switches pity
 * on, and the attempt that reaches the maximum count also draws the content from the table of the
 * final quality. Events report each change as it happens.
 */
#include "progression/Reward.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "platform/json/EnumNames.h"

// The random source is kept by reference, so it must outlive the reward. The count of Common
// attempts can start above zero, which brings pity nearer.
Reward::Reward(RewardQuality initialQuality, std::shared_ptr<const RewardProbabilities> probabilities,
               std::int32_t consecutiveCommonAttempts, std::int32_t maxAttemptCount, std::int32_t pityThreshold,
               IRewardRandom& random)
    : Quality(initialQuality),
      _maxAttemptCount(maxAttemptCount),
      _pityThreshold(pityThreshold),
      _probabilities(std::move(probabilities)),
      _consecutiveCommonAttempts(consecutiveCommonAttempts),
      _random(random) {
  if (!_probabilities) throw std::invalid_argument("Reward : no reward probabilities");
}

void Reward::AttemptUpgrade() {
  if (AttemptCount > _maxAttemptCount) return;
  ++AttemptCount;
  // Rolled after the count goes up, because the chances are looked up by the new attempt number.
  // Listeners of OnAttemptsChanged run before the quality is updated and still see the old one.
  const RewardQuality rolled = DetermineNewQuality();
  OnAttemptsChanged.Invoke(AttemptCount);
  UpdateQuality(rolled);
  UpdateConsecutiveCommonAttempts(rolled);
  if (AttemptCount == _maxAttemptCount) GenerateRewardContent();
}

RewardQuality Reward::DetermineNewQuality() {
  return _isPityActive ? GetPityQuality() : GetProbabilisticQuality();
}

RewardQuality Reward::GetProbabilisticQuality() {
  const QualityUpgradeMatrix* upgrades = _probabilities->QualityUpgradeMatrices.Find(Quality);
  // With no table for this quality or attempt the roll is the current quality, which UpdateQuality
  // treats as no change.
  if (!upgrades) return Quality;
  const AttemptProbabilityMatrix* attempt = upgrades->AttemptMatrices.Find(AttemptCount);
  if (!attempt) return Quality;
  const float drawn = _random.Range(0.0f, 1.0f);
  float sum = 0;
  // Walks the running sum in table order. With chances 0.6, 0.3 and 0.1, a draw of 0.7 passes 0.6
  // and stops at 0.9, the second quality. If the sums stay below the draw, the quality does not
  // change.
  for (const auto& [quality, probability] : attempt->Probabilities) {
    sum += probability;
    if (sum >= drawn) return quality;
  }
  return Quality;
}

RewardQuality Reward::GetPityQuality() {
  if (!_hasAppliedRarePity) {
    _hasAppliedRarePity = true;
    return RewardQuality::Rare;
  }
  return RewardQuality::Epic;
}

void Reward::UpdateQuality(RewardQuality rolled) {
  if (rolled <= Quality) return;
  Quality = rolled;
  OnQualityChanged.Invoke(Quality);
}

void Reward::UpdateConsecutiveCommonAttempts(RewardQuality rolled) {
  if (rolled > RewardQuality::Common || _isPityActive) {
    _consecutiveCommonAttempts = 0;
    return;
  }
  ++_consecutiveCommonAttempts;
  // With a threshold of 2 and a count starting at 0, two Common rolls turn pity on; the next
  // attempt then rolls Rare and those after it Epic.
  if (_consecutiveCommonAttempts >= _pityThreshold) {
    _isPityActive = true;
    _hasAppliedRarePity = false;
  }
}

void Reward::GenerateRewardContent() {
  const RewardContentProbabilities* table = _probabilities->ContentMatrices.Find(Quality);
  if (!table)
    throw std::out_of_range("Reward::GenerateRewardContent : no content table for quality " +
                            platform::EnumToString(Quality));
  float total = 0;
  for (const auto& [type, entry] : table->RewardContentEntries) total += entry.Probability;
  // Drawing up to the total lets the entries act as weights that need not add up to 1: with 2, 3
  // and 5, a draw of 4 falls in the second entry.
  const float drawn = _random.Range(0.0f, total);
  RewardContentType type = RewardContentType::SoftCurrency;
  float sum = 0;
  for (const auto& [candidate, entry] : table->RewardContentEntries) {
    sum += entry.Probability;
    if (sum >= drawn) {
      type = candidate;
      break;
    }
  }
  const RewardContentEntry* entry = table->RewardContentEntries.Find(type);
  if (!entry)
    throw std::out_of_range("Reward::GenerateRewardContent : no " + platform::EnumToString(type) +
                            " entry for quality " + platform::EnumToString(Quality));
  // Max is included; a range given upside down yields Min. The largest Max stays out rather than overflow.
  const int upper = entry->Max < std::numeric_limits<std::int32_t>::max() ? entry->Max + 1 : entry->Max;
  const int amount = _random.Range(entry->Min, upper);
  Content = RewardContent{type, amount};
  OnRewardContentChanged.Invoke(Content);
}
