#pragma once

// Tuning asset of one event shake: the impulse's amplitude and frequency gains and its decay time.
struct ScreenShakeData {
  float amplitude = 1;
  float frequency = 1;
  float duration = 0.2f;  // scaled seconds

  template <class V>
  void Members(V& visit) {
    visit("amplitude", amplitude);
    visit("frequency", frequency);
    visit("duration", duration);
  }
  // Throws std::invalid_argument naming the bad value: a gain negative or not finite, a duration not above 0.
  void Validate() const;
};
