/*
 * Puts two devices through 60 seconds of random writes and link cuts on a lossy network, then
 * checks that both hold the same replicated state. Each pass of the main loop mends or cuts links,
 * reconnects, lets connected devices edit the shared models, and steps the harness once.
 * Afterwards both devices are brought back, write a last value and settle before Holdings is
 * compared. All chances are drawn from one generator seeded by the test parameter, so adding or
 * moving a draw changes the whole run of a seed.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/engine/Random.h"
#include "platform/room/RoomTestSupport.h"

namespace platform::room::testing {
namespace {

// Everything one device holds of the room, in a comparable form.
std::map<std::string, std::string> Holdings(RoomFixture& f, int device) {
  // Sorted keys, the view and the object ids, make the comparison independent of the order in
  // which a client lists its objects.
  std::map<std::string, std::string> out;
  out["view"] = Describe(*f.Tracker(device)->Model());
  for (auto& object : f.Client(device)->NetworkedObjects()) {
    auto networked = object->GetComponent<NetworkedObject>();
    std::string models = Describe(*networked->Model());
    for (auto& component : object->GetComponentsInChildren<ReplicatedComponentBase>(true))
      models += " | " + Describe(*component->BaseModel());
    out[std::to_string(networked->ObjectId())] = models;
  }
  return out;
}

class RoomSoakTest : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(RoomSoakTest, TwoDevicesAgreeOnEveryValueAfterLossLatencyAndDrops) {
  constexpr int DEVICES = 2;
  // Declared before the fixture: the clients report their last end while the devices shut down.
  std::vector<int> attempts(DEVICES, 0), ends(DEVICES, 0);
  // A negative cutUntil means the link is up. A retryAt of 0 lets both devices connect on the
  // first pass.
  std::vector<double> cutUntil(DEVICES, -1), retryAt(DEVICES, 0);
  RoomFixture f(2, {.latency = 0.2, .jitter = 0.05, .loss = 0.25, .duplicate = 0.05, .retransmitDelay = 0.1},
                {.emptyRoomGrace = 60});
  Random random(GetParam());
  std::vector<Ref<SceneObject>> players(DEVICES);
  bool carCreated = false;
  for (int i = 0; i < DEVICES; ++i) {
    // Counts the end and holds the next attempt back for two seconds.
    f.Client(i)->OnDisconnected.Subscribe([&, i](RoomClient&, const DisconnectInfo&) {
      ++ends[static_cast<std::size_t>(i)];
      retryAt[static_cast<std::size_t>(i)] = f.harness.Now() + 2.0;
    });
  }
  auto chance = [&](float p) { return random.Value() < p; };

  const double soakEnd = 60;
  int drops = 0;
  while (f.harness.Now() < soakEnd) {
    const double now = f.harness.Now();
    for (int i = 0; i < DEVICES; ++i) {
      const auto at = static_cast<std::size_t>(i);
      auto client = f.Client(i);
      if (cutUntil[at] >= 0 && now >= cutUntil[at]) {
        f.harness.SetRoomLinkCut(i, false);
        cutUntil[at] = -1;
      }
      // No cut starts in the last 12 seconds, which leaves time to recover. A draw of 0.5 gives a
      // cut of 1 + 3.5 = 4.5 seconds, so one begun at 20 is mended at 24.5.
      if (cutUntil[at] < 0 && now < soakEnd - 12 && chance(0.004f)) {
        cutUntil[at] = now + 1 + 7 * random.Value();
        f.harness.SetRoomLinkCut(i, true);
        ++drops;
      }
      // A client may hold the room without being connected; it is then neither reconnected here
      // nor allowed to write below.
      if (!client->HoldsRoom() && now >= retryAt[at]) {
        ++attempts[at];
        f.Connect(i);
      }
      if (!client->IsConnected()) continue;
      f.On(i, [&] {
        auto* tracker = f.Tracker(i)->Model();
        // Both devices write the counter and the flag, so their changes can collide; globalSpeed
        // is written by device 0 alone.
        if (chance(0.1f)) tracker->counter = random.Range(0, 1000);
        if (chance(0.05f)) tracker->flag = !tracker->flag.Get();
        if (i == 0 && chance(0.9f)) tracker->globalSpeed = random.Value() * 30;
        if (chance(0.02f)) {
          auto& added = tracker->events.Add();
          added.time = client->GetCurrentRoomTime();
          added.kind = i;
        }
        // Keys come from a handful of numbers, so both devices often add under the same one.
        if (chance(0.01f)) tracker->players.Add(static_cast<std::uint32_t>(random.Range(0, 4))).kind = i;
        // Checked on each pass, so a device whose reference has become empty gets a new player.
        if (!players[at]) {
          players[at] = client->Instantiate(
              "Player", {}, Quaternion::Identity(),
              {.ownedByClient = true, .preventOwnershipTakeover = true, .destroyWhenOwnerLeaves = true});
        }
        auto* mine = players[at]->GetComponent<PlayerView>()->Model();
        mine->score = random.Range(0, 100000);
        mine->speed = random.Value();
        if (chance(0.05f)) mine->toggle = !mine->toggle.Get();
        Ref<CarView> car;
        // Looked up afresh each time, which is how device 1 finds the car that device 0 created.
        for (auto& object : client->NetworkedObjects()) {
          if (auto view = object->GetComponent<CarView>()) car = view;
        }
        // One car for the room's life, written by both devices at once.
        if (i == 0 && !car && !carCreated) {
          // Never reset: finding no car is not enough to create one, or device 0 could make a
          // second after a reconnect.
          carCreated = true;
          client->Instantiate("Car", {}, Quaternion::Identity(), {.destroyWhenLastClientLeaves = false});
        }
        if (car && chance(0.3f)) car->Model()->xPosition = random.Value() * 5;
      });
    }
    f.harness.Step();
  }

  for (int i = 0; i < DEVICES; ++i) f.harness.SetRoomLinkCut(i, false);
  // The condition also does the reconnecting, as the main loop is over. It returns at the first
  // device not connected, so device 1 is retried here only once device 0 is back.
  f.harness.StepUntil(
      [&] {
        for (int i = 0; i < DEVICES; ++i) {
          if (!f.Client(i)->IsConnected()) {
            if (!f.Client(i)->HoldsRoom() && f.harness.Now() >= retryAt[static_cast<std::size_t>(i)]) {
              ++attempts[static_cast<std::size_t>(i)];
              f.Connect(i);
            }
            return false;
          }
        }
        return true;
      },
      30, "both devices back in the room");
  // Guarantees one player per device for the comparison, even if a late drop removed one.
  for (int i = 0; i < DEVICES; ++i) {
    auto& player = players[static_cast<std::size_t>(i)];
    f.On(i, [&] {
      if (!player)
        player = f.Client(i)->Instantiate("Player", {}, Quaternion::Identity(),
                                          {.ownedByClient = true, .destroyWhenOwnerLeaves = true});
      player->GetComponent<PlayerView>()->Model()->score = 7;
    });
  }
  f.Settle(10);

  // A run without a single cut would not test recovery.
  EXPECT_GT(drops, 0);
  // Each attempt but the one still up must have ended exactly once: 4 attempts go with 3 ends.
  for (int i = 0; i < DEVICES; ++i)
    EXPECT_EQ(attempts[static_cast<std::size_t>(i)], ends[static_cast<std::size_t>(i)] + 1);
  const auto a = Holdings(f, 0);
  const auto b = Holdings(f, 1);
  EXPECT_EQ(a.size(), 4u);  // the view, two players and the car
  EXPECT_EQ(a, b);
  std::printf("soak: %d drops, %d and %d connection attempts, %zu things compared\n", drops, attempts[0], attempts[1],
              a.size());
}

// The upper bound is exclusive, so the seeds are 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seeds, RoomSoakTest, ::testing::Range<std::uint64_t>(1, 9));

}  // namespace
}  // namespace platform::room::testing
