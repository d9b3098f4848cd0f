/*
 * Exercises a simulated network whose clock moves only when a test advances it, so latency, loss
 * and resending are tested without real waiting. A test sets the conditions of a link, sends
 * numbered packets and advances the clock; receiving handlers note the simulated time and the
 * first byte. Random outcomes come from a seed, which makes the statistical checks repeatable.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/net/NetworkModel.h"

namespace platform::net {
namespace {

// One arrival: the simulated time and the packet's first byte, which serves as its identity.
struct Received {
  double at;
  std::uint8_t value;
};

// Two endpoints, a and b; b records what reaches it and when.
class NetworkModelTest : public ::testing::Test {
 protected:
  explicit NetworkModelTest(std::uint64_t seed = 7) : network(NetworkModelConfig{.seed = seed}) {
    // Inside a handler, Now() is the arrival time of that packet, even when the clock is being
    // advanced far beyond it.
    a = network.AddEndpoint("a", [this](Packet&& packet) { atA.push_back({network.Now(), packet.bytes[0]}); });
    b = network.AddEndpoint("b", [this](Packet&& packet) { atB.push_back({network.Now(), packet.bytes[0]}); });
  }

  // The index is cut to one byte, so values repeat after 256 packets: packet 256 carries 0 again.
  void SendMany(Delivery delivery, int count) {
    for (int i = 0; i < count; ++i) network.Send(a, b, delivery, {static_cast<std::uint8_t>(i)});
  }

  // Advances in small steps; the last one may pass the end by less than one step.
  void RunFor(double seconds, double step = 0.01) {
    const double end = network.Now() + seconds;
    while (network.Now() < end) network.AdvanceTo(network.Now() + step);
  }

  NetworkModel network;
  EndpointId a = NO_ENDPOINT;
  EndpointId b = NO_ENDPOINT;
  std::vector<Received> atA, atB;
};

TEST_F(NetworkModelTest, DeliversAfterLatencyAndNotBefore) {
  network.SetConditions(a, b, {.latency = 0.05});
  network.Send(a, b, Delivery::Reliable, {1});
  network.AdvanceTo(0.049);
  EXPECT_TRUE(atB.empty());
  network.AdvanceTo(0.05);
  ASSERT_EQ(atB.size(), 1u);
  EXPECT_DOUBLE_EQ(atB[0].at, 0.05);
}

TEST_F(NetworkModelTest, ReliableArrivesOnceAndInOrderUnderLossAndJitter) {
  network.SetConditions(a, b, {.latency = 0.1, .jitter = 0.05, .loss = 0.5, .duplicate = 0.5});
  SendMany(Delivery::Reliable, 200);
  // Half of the transmissions are lost, so resends need time. Sixty simulated seconds let all 200
  // packets through, and the InFlight check below confirms that nothing is left waiting.
  RunFor(60);
  ASSERT_EQ(atB.size(), 200u);
  for (std::size_t i = 0; i < atB.size(); ++i) EXPECT_EQ(atB[i].value, static_cast<std::uint8_t>(i));
  EXPECT_GT(network.Stats(a, b).resent, 0u);
  EXPECT_EQ(network.InFlight(), 0u);
}

TEST_F(NetworkModelTest, UnreliableIsLostDuplicatedAndReordered) {
  network.SetConditions(a, b, {.latency = 0.1, .jitter = 0.1, .loss = 0.25, .duplicate = 0.1});
  SendMany(Delivery::Unreliable, 1000);
  RunFor(1);
  const LinkStats stats = network.Stats(a, b);
  // A loss of 0.25 on 1000 packets gives about 250, with a standard deviation near 14, so the
  // bounds of 150 and 350 are far outside chance.
  EXPECT_GT(stats.lost, 150u);
  EXPECT_LT(stats.lost, 350u);
  EXPECT_GT(stats.duplicated, 0u);
  // Each packet arrives once unless lost, plus once per duplicate: 250 lost and 75 duplicated
  // would give 825 arrivals.
  EXPECT_EQ(atB.size(), 1000u - stats.lost + stats.duplicated);
  bool reordered = false;
  for (std::size_t i = 1; i < atB.size(); ++i) reordered |= atB[i].value < atB[i - 1].value;
  EXPECT_TRUE(reordered);
}

TEST_F(NetworkModelTest, ConditionsApplyPerDirection) {
  network.SetConditions(a, b, {.latency = 0.2});
  network.Send(a, b, Delivery::Reliable, {1});
  network.Send(b, a, Delivery::Reliable, {2});
  // The clock already stands at 0, yet this call delivers what is due now. The direction from b to
  // a kept the default conditions and has no latency.
  network.AdvanceTo(0.0);
  EXPECT_EQ(atA.size(), 1u);
  EXPECT_TRUE(atB.empty());
}

TEST_F(NetworkModelTest, CuttingALinkDiscardsWhatIsInFlightAndWhatIsSent) {
  network.SetDefaultConditions({.latency = 0.1});
  network.Send(a, b, Delivery::Reliable, {1});
  // The first packet is already under way and the second is sent afterwards in the other
  // direction; the cut discards both and counts one for each direction.
  network.SetLinkCut(a, b, true);
  network.Send(b, a, Delivery::Reliable, {2});
  RunFor(1);
  EXPECT_TRUE(atA.empty());
  EXPECT_TRUE(atB.empty());
  EXPECT_EQ(network.Stats(a, b).cut + network.Stats(b, a).cut, 2u);

  // Restoring the link does not bring the discarded packets back, so only the packet with value 3
  // arrives.
  network.SetLinkCut(a, b, false);
  network.Send(a, b, Delivery::Reliable, {3});
  RunFor(1);
  ASSERT_EQ(atB.size(), 1u);
  EXPECT_EQ(atB[0].value, 3);
}

TEST_F(NetworkModelTest, CuttingAnEndpointIsolatesItFromEveryone) {
  const EndpointId c = network.AddEndpoint("c", [](Packet&&) {});
  network.SetEndpointCut(b, true);
  network.Send(a, b, Delivery::Reliable, {1});
  network.Send(c, b, Delivery::Unreliable, {1});
  network.Send(b, a, Delivery::Reliable, {1});
  // Neither end of this link is b, so it is the one packet that gets through.
  network.Send(c, a, Delivery::Reliable, {4});
  network.AdvanceTo(1);
  EXPECT_TRUE(atB.empty());
  ASSERT_EQ(atA.size(), 1u);
  EXPECT_EQ(atA[0].value, 4);
}

TEST_F(NetworkModelTest, ReplySentByAReceiverLeavesWhenItsCauseArrived) {
  NetworkModel& model = network;
  // The reply is sent from inside a receive handler, so Send has to work while AdvanceTo is still
  // delivering.
  const EndpointId server = model.AddEndpoint(
      "server", [&model](Packet&& packet) { model.Send(packet.to, packet.from, Delivery::Reliable, {9}); });
  model.SetDefaultConditions({.latency = 0.03});
  model.Send(a, server, Delivery::Reliable, {0});
  model.AdvanceTo(1);
  ASSERT_EQ(atA.size(), 1u);
  // 0.03 out and 0.03 back. The reply starts from the arrival time, not from the target of 1, or
  // it would not have arrived yet.
  EXPECT_NEAR(atA[0].at, 0.06, 1e-12);
}

TEST_F(NetworkModelTest, RemovedEndpointGetsNothingMore) {
  network.SetDefaultConditions({.latency = 0.1});
  network.Send(a, b, Delivery::Reliable, {1});
  network.RemoveEndpoint(b);
  EXPECT_FALSE(network.HasEndpoint(b));
  network.AdvanceTo(1);
  EXPECT_TRUE(atB.empty());
  // Removal discards the packet in flight and counts it as cut; the statistics stay readable
  // although a new Send to b throws.
  EXPECT_EQ(network.Stats(a, b).cut, 1u);
  EXPECT_THROW(network.Send(a, b, Delivery::Reliable, {1}), std::invalid_argument);
}

TEST_F(NetworkModelTest, RefusesBadConditionsAndTimeGoingBack) {
  // With a loss of 1 no attempt could succeed and a reliable packet would be resent forever.
  EXPECT_THROW(network.SetConditions(a, b, {.loss = 1.0}), std::invalid_argument);
  EXPECT_THROW(network.SetDefaultConditions({.latency = -1}), std::invalid_argument);
  EXPECT_THROW(network.SetConditions(a, b, {.retransmitDelay = 0}), std::invalid_argument);
  network.AdvanceTo(1);
  EXPECT_THROW(network.AdvanceTo(0.5), std::invalid_argument);
}

TEST(NetworkModelReplay, SameSeedGivesTheSameDeliveries) {
  // The network and the record are local, so each run starts from time 0 with a fresh random
  // sequence.
  const auto run = [](std::uint64_t seed) {
    NetworkModel network(NetworkModelConfig{.seed = seed, .defaults = {.latency = 0.05, .jitter = 0.05, .loss = 0.3}});
    std::vector<std::pair<double, std::uint8_t>> seen;
    const EndpointId from = network.AddEndpoint("from", [](Packet&&) {});
    const EndpointId to =
        network.AddEndpoint("to", [&](Packet&& packet) { seen.emplace_back(network.Now(), packet.bytes[0]); });
    for (int i = 0; i < 100; ++i)
      network.Send(from, to, i % 2 ? Delivery::Reliable : Delivery::Unreliable, {static_cast<std::uint8_t>(i)});
    network.AdvanceTo(30);
    return seen;
  };
  EXPECT_EQ(run(3), run(3));
  // Shows that the seed really drives the outcome; without this, a network that ignored it would
  // pass the line above.
  EXPECT_NE(run(3), run(4));
}

}  // namespace
}  // namespace platform::net
