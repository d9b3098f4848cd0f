/*
 * Checks a particle description and stops at the first fault with an exception that names it. The
 * limits are those the simulation needs to divide, loop and draw counts properly.
 */
#include "platform/render/ParticleSystemConfig.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace platform::render {
namespace {

// Never returns, so the checks below can continue as if the tested value were good.
[[noreturn]] void Fail(const ParticleSystemConfig& config, const std::string& what) {
  throw std::invalid_argument("ParticleSystemConfig '" + config.name + "' : " + what);
}

}  // namespace

void ParticleSystemConfig::Validate() const {
  if (!std::isfinite(main.duration) || main.duration < MIN_DURATION)
    Fail(*this, "duration must be a number of at least 0.05 s");
  if (!std::isfinite(main.startLifetime) || main.startLifetime <= 0)
    Fail(*this, "start lifetime must be a number above 0");
  if (!std::isfinite(main.startSpeed)) Fail(*this, "start speed is not a number");
  if (main.maxParticles < 0) Fail(*this, "maximum particle count is negative");
  if (!std::isfinite(emission.rateOverTime) || emission.rateOverTime < 0)
    Fail(*this, "rate over time must be a number not below 0");
  for (std::size_t i = 0; i < emission.bursts.size(); ++i) {
    const ParticleBurst& burst = emission.bursts[i];
    std::string where = "burst " + std::to_string(i) + " ";
    // A burst must start before the cycle ends, since emission leaves the end out: with duration
    // 5, a time of 5 would never fire.
    if (!std::isfinite(burst.time) || burst.time < 0 || burst.time >= main.duration)
      Fail(*this, where + "lies outside the duration");
    // The int maximum is refused because drawing a count adds 1 to maxCount.
    if (burst.minCount < 0 || burst.maxCount < burst.minCount || burst.maxCount == std::numeric_limits<int>::max())
      Fail(*this, where + "needs 0 <= minimum count <= maximum count < 2147483647");
    if (burst.cycles < 0) Fail(*this, where + "has negative cycles");
    // Emission divides by the interval and steps by it, so zero would never move on.
    if (!std::isfinite(burst.interval) || burst.interval <= 0) Fail(*this, where + "needs an interval above 0");
    // Stated as a negated range so that NaN fails too.
    if (!(burst.probability >= 0 && burst.probability <= 1)) Fail(*this, where + "needs a probability in [0, 1]");
  }
}

ParticleSystemConfig ParticleSystemConfig::FromJson(const Json& json) {
  auto config = platform::FromJson<ParticleSystemConfig>(json);
  config.Validate();
  return config;
}

}  // namespace platform::render
