#include <gtest/gtest.h>

#include "RoomTestSupport.h"
#include "platform/room/OversizedMessageError.h"
#include "platform/room/RoomClient.h"

namespace platform::room::testing {
namespace {

TEST(RoomClientTest, JoinerGetsTheWholeRoomWithoutEventsThenDeltasWithThem) {
  RoomFixture f;
  f.Connect(0);
  f.harness.StepUntil([&] { return f.Client(0)->IsConnected(); }, 5, "A joins");
  auto player = f.On(0, [&] {
    auto object = f.Client(0)->Instantiate("Player", {1, 2, 3}, Quaternion::Identity());
    auto* model = object->GetComponent<PlayerView>()->Model();
    model->name = std::optional<std::string>("Ana");
    model->colour = Colour::Green;
    model->score = 12;
    f.Tracker(0)->Model()->counter = 5;
    f.Tracker(0)->Model()->events.Add().time = 1.5;
    return object;
  });
  f.Settle();
  f.Connect(1);
  f.harness.StepUntil([&] { return f.Client(1)->IsConnected(); }, 5, "B joins");

  auto copy = f.Find<PlayerView>(1, IdOf(player));
  ASSERT_TRUE(copy);
  auto* model = copy->Model();
  EXPECT_EQ(model->name.Get(), std::optional<std::string>("Ana"));
  EXPECT_EQ(model->colour.Get(), Colour::Green);
  EXPECT_EQ(model->score.Get(), 12);
  EXPECT_EQ(copy->GetTransform().Position(), Vector3(1, 2, 3));
  EXPECT_EQ(copy->GetSceneObject().Name(), "Player(Clone)");
  auto tracker = f.Tracker(1);
  EXPECT_EQ(tracker->Model()->counter.Get(), 5);
  ASSERT_EQ(tracker->Model()->events.Count(), 1u);
  EXPECT_EQ(tracker->Model()->events.Items()[0]->time.Get(), 1.5);
  EXPECT_EQ(copy->journal, (std::vector<std::string>{"replaced null fresh=0"}));
  EXPECT_EQ(tracker->journal, (std::vector<std::string>{"bound fresh=0"}));

  f.On(0, [&] { player->GetComponent<PlayerView>()->Model()->score = 13; });
  f.Settle();
  EXPECT_EQ(copy->journal.back(), "score 13");
  EXPECT_EQ(f.Tracker(0)->journal.front(), "bound fresh=1");
}

TEST(RoomClientTest, CopiesStartWithTheValuesWrittenInTheCreationFrame) {
  RoomFixture f;
  f.ConnectAll();
  auto player = f.On(0, [&] {
    auto object = f.Client(0)->Instantiate("Player", {}, Quaternion::Identity());
    auto view = object->GetComponent<PlayerView>();
    EXPECT_TRUE(view->IsFreshModel());
    view->Model()->score = 40;
    return object;
  });
  f.harness.StepUntil([&] { return static_cast<bool>(f.Find<PlayerView>(1, IdOf(player))); }, 5, "copy appears");
  auto copy = f.Find<PlayerView>(1, IdOf(player));
  f.harness.Step();
  ASSERT_TRUE(copy->scoreAtStart.has_value());
  EXPECT_EQ(*copy->scoreAtStart, 40);
  EXPECT_FALSE(copy->IsFreshModel());
  // Values bound with the copy raise no events.
  EXPECT_EQ(copy->journal, (std::vector<std::string>{"replaced null fresh=0"}));
}

TEST(RoomClientTest, EveryToggleArrivesAsItsOwnChange) {
  RoomFixture f;
  f.ConnectAll();
  auto player = f.On(0, [&] { return f.Client(0)->Instantiate("Player", {}, Quaternion::Identity()); });
  f.Settle();
  auto copy = f.Find<PlayerView>(1, IdOf(player));
  f.On(0, [&] {
    auto* model = player->GetComponent<PlayerView>()->Model();
    model->toggle = true;
    model->toggle = false;
  });
  f.harness.Step();
  f.On(0, [&] { player->GetComponent<PlayerView>()->Model()->toggle = true; });
  f.Settle();
  EXPECT_EQ(player->GetComponent<PlayerView>()->toggles, 3);
  EXPECT_EQ(copy->toggles, 3);
  EXPECT_TRUE(copy->Model()->toggle.Get());
}

TEST(RoomClientTest, OneFramesWritesApplyTogetherInTheOrderWritten) {
  // Jitter could split a frame's writes if they travelled apart; they travel as one batch.
  RoomFixture f(2, {.latency = 0.05, .jitter = 0.04, .loss = 0.3});
  f.ConnectAll();
  auto player = f.On(0, [&] { return f.Client(0)->Instantiate("Player", {}, Quaternion::Identity()); });
  f.Settle();
  auto copy = f.Find<PlayerView>(1, IdOf(player));
  std::vector<std::string> seen;
  f.Tracker(1)->Model()->counterDidChange.Subscribe([&](TrackerModel&, std::int32_t v) {
    seen.push_back("counter " + std::to_string(v) + " with score " + std::to_string(copy->Model()->score.Get()));
  });
  copy->Model()->scoreDidChange.Subscribe([&](PlayerModel&, std::int32_t v) {
    seen.push_back("score " + std::to_string(v) + " with counter " +
                   std::to_string(f.Tracker(1)->Model()->counter.Get()));
  });
  for (int frame = 1; frame <= 20; ++frame) {
    f.On(0, [&] {
      f.Tracker(0)->Model()->counter = frame;
      player->GetComponent<PlayerView>()->Model()->score = frame;
    });
    f.harness.Step();
  }
  f.Settle(2);
  ASSERT_EQ(seen.size(), 40u);
  for (int frame = 1; frame <= 20; ++frame) {
    EXPECT_EQ(seen[2 * (frame - 1)], "counter " + std::to_string(frame) + " with score " + std::to_string(frame - 1));
    EXPECT_EQ(seen[2 * (frame - 1) + 1], "score " + std::to_string(frame) + " with counter " + std::to_string(frame));
  }
}

TEST(RoomClientTest, AModelsDeclaredOrderDecidesHowOneBatchApplies) {
  RoomFixture f;
  f.ConnectAll();
  auto car = f.On(0, [&] { return f.Client(0)->Instantiate("Car", {}, Quaternion::Identity()); });
  f.Settle();
  auto copy = f.Find<HealthView>(1, IdOf(car));
  ASSERT_TRUE(copy);
  std::vector<std::string> order;
  auto* model = copy->Model();
  model->currentHealthDidChange.Subscribe([&](HealthModel&, std::int32_t) { order.push_back("health"); });
  model->lastDamageAtDidChange.Subscribe([&](HealthModel&, double) { order.push_back("damageAt"); });
  model->maxHealthDidChange.Subscribe([&](HealthModel&, float) { order.push_back("max"); });
  model->deadDidChange.Subscribe([&](HealthModel&, bool) { order.push_back("dead"); });
  f.On(0, [&] {
    auto* written = car->GetComponentInChildren<HealthView>()->Model();
    written->dead = true;
    written->maxHealth = 10;
    written->lastDamageAt = 3.0;
    written->currentHealth = 4;
  });
  f.Settle();
  EXPECT_EQ(order, (std::vector<std::string>{"health", "damageAt", "max", "dead"}));
}

TEST(RoomClientTest, AThrowingListenerIsLoggedAndTheRestOfTheBatchStillApplies) {
  RoomFixture f;
  f.ConnectAll();
  auto player = f.On(0, [&] { return f.Client(0)->Instantiate("Player", {}, Quaternion::Identity()); });
  f.Settle();
  auto copy = f.Find<PlayerView>(1, IdOf(player));
  copy->Model()->scoreDidChange.Subscribe([](PlayerModel&, std::int32_t) { throw std::runtime_error("listener bug"); });
  f.On(0, [&] {
    auto* model = player->GetComponent<PlayerView>()->Model();
    model->score = 7;
    model->toggle = true;
  });
  f.Settle();
  EXPECT_EQ(copy->Model()->score.Get(), 7);
  EXPECT_TRUE(copy->Model()->toggle.Get());
  EXPECT_TRUE(
      f.harness.GetDevice(1).GetLog().Contains(LogType::Exception, "PlayerModel.scoreDidChange listener threw"));
}

TEST(RoomClientTest, AWriteTheServerRefusesIsRestoredOnTheWriter) {
  RoomFixture f;
  f.ConnectAll();
  auto player = f.On(0, [&] { return f.Client(0)->Instantiate("Player", {}, Quaternion::Identity()); });
  f.Settle();
  auto mine = player->GetComponent<PlayerView>();
  auto copy = f.Find<PlayerView>(1, IdOf(player));
  f.On(0, [&] { mine->Model()->score = 1; });
  f.Settle();
  // In one frame A takes the model and B, not knowing yet, writes it: A's claim reaches the server first.
  f.On(0, [&] { mine->Model()->meta.SetOwnership(); });
  f.On(1, [&] { copy->Model()->score = 99; });
  EXPECT_EQ(copy->Model()->score.Get(), 99);
  f.Settle();
  EXPECT_EQ(copy->Model()->score.Get(), 1);
  EXPECT_EQ(copy->journal.back(), "score 1");
  EXPECT_EQ(mine->Model()->score.Get(), 1);
  EXPECT_EQ(f.harness.RoomServer().Stats().refusedWrites, 1u);
  // Now B knows: its write is refused at once, with no store and no event.
  const auto events = copy->journal.size();
  f.On(1, [&] { copy->Model()->score = 50; });
  EXPECT_EQ(copy->Model()->score.Get(), 1);
  EXPECT_EQ(copy->journal.size(), events);
  EXPECT_EQ(f.Client(1)->Stats().localRefusals, 1u);
}

TEST(RoomClientTest, ConcurrentWritesEndOnTheServersLastWithoutShowingARemoteValueOverOwnWrite) {
  RoomFixture f(2, {.latency = 0.05});
  f.ConnectAll();
  f.Settle();
  // Same frame: the server takes A's write first, then B's.
  f.On(0, [&] { f.Tracker(0)->Model()->counter = 1; });
  f.On(1, [&] { f.Tracker(1)->Model()->counter = 2; });
  f.Settle();
  EXPECT_EQ(f.Tracker(0)->journal, (std::vector<std::string>{"bound fresh=1", "counter 1", "counter 2"}));
  EXPECT_EQ(f.Tracker(1)->journal, (std::vector<std::string>{"bound fresh=0", "counter 2"}));
  EXPECT_EQ(f.Tracker(0)->Model()->counter.Get(), 2);
}

struct RaceCase {
  bool preventTakeover;
  int winner;  // device
};

class OwnershipRaceTest : public ::testing::TestWithParam<RaceCase> {};

TEST_P(OwnershipRaceTest, TwoRequestsInOneFrameSettleTheSameOnBoth) {
  RoomFixture f;
  f.ConnectAll();
  auto car = f.On(0, [&] {
    return f.Client(0)->Instantiate("Car", {}, Quaternion::Identity(),
                                    {.preventOwnershipTakeover = GetParam().preventTakeover});
  });
  f.Settle();
  auto copy = f.Find<NetworkedObject>(1, IdOf(car));
  std::vector<std::int32_t> seenOnB;
  copy->Meta()->ownerIdDidChange.Subscribe([&](MetaModel&, std::int32_t owner) { seenOnB.push_back(owner); });
  f.On(0, [&] { car->GetComponent<NetworkedObject>()->RequestOwnership(); });
  f.On(1, [&] { copy->RequestOwnership(); });
  f.Settle();
  const std::int32_t expected = f.Client(GetParam().winner)->ClientId();
  EXPECT_EQ(car->GetComponent<NetworkedObject>()->OwnerId(), expected);
  EXPECT_EQ(copy->OwnerId(), expected);
  EXPECT_EQ(seenOnB.back(), expected);
}

INSTANTIATE_TEST_SUITE_P(Takeover, OwnershipRaceTest, ::testing::Values(RaceCase{true, 0}, RaceCase{false, 1}),
                         [](const auto& info) { return info.param.preventTakeover ? "Prevented" : "Allowed"; });

TEST(RoomClientTest, RepeatedOwnershipCallsThatChangeNothingSendNothing) {
  RoomFixture f;
  f.ConnectAll();
  auto car = f.On(0, [&] { return f.Client(0)->Instantiate("Car", {}, Quaternion::Identity()); });
  f.Settle();
  auto networked = car->GetComponent<NetworkedObject>();
  f.On(0, [&] { networked->SetOwnership(); });
  f.Settle();
  ASSERT_TRUE(networked->IsOwnedLocally());
  EXPECT_TRUE(car->GetComponentInChildren<HealthView>()->IsOwnedLocallyInHierarchy());
  const auto sent = f.Client(0)->Stats().bytesSent;
  f.On(0, [&] {
    for (int i = 0; i < 10; ++i) networked->SetOwnership();
  });
  f.harness.Step();
  // Pings may go out meanwhile; a batch would be larger.
  EXPECT_LE(f.Client(0)->Stats().bytesSent - sent, 16u);
}

TEST(RoomClientTest, LifetimesWhenTheOwnerAndTheLastClientLeave) {
  RoomFixture f(2, {}, {.emptyRoomGrace = 30});
  f.ConnectAll();
  std::uint64_t goes = 0, stays = 0, lastOnly = 0, kept = 0;
  f.On(0, [&] {
    auto* client = f.Client(0).Get();
    goes = IdOf(client->Instantiate("Player", {}, Quaternion::Identity(),
                                    {.ownedByClient = true, .destroyWhenOwnerLeaves = true}));
    stays = IdOf(client->Instantiate("Car", {}, Quaternion::Identity(), {.ownedByClient = true}));
    lastOnly = IdOf(client->Instantiate("Car", {}, Quaternion::Identity()));
    kept = IdOf(client->Instantiate("Car", {}, Quaternion::Identity(), {.destroyWhenLastClientLeaves = false}));
  });
  f.Settle();
  ASSERT_EQ(f.Client(1)->NetworkedObjects().size(), 4u);
  f.On(0, [&] { f.Client(0)->Disconnect(); });
  EXPECT_TRUE(f.Client(0)->NetworkedObjects().empty());
  f.Settle();
  EXPECT_FALSE(f.Find<PlayerView>(1, goes));
  ASSERT_TRUE(f.Find<NetworkedObject>(1, stays));
  EXPECT_EQ(f.Find<NetworkedObject>(1, stays)->OwnerId(), NO_CLIENT);
  EXPECT_TRUE(f.Find<NetworkedObject>(1, lastOnly));
  f.On(1, [&] { f.Client(1)->Disconnect(); });
  f.Settle();
  EXPECT_EQ(f.harness.RoomServer().ObjectCount("ABC234#1.4.2"), 1u);
  f.Connect(0);
  f.harness.StepUntil([&] { return f.Client(0)->IsConnected(); }, 5, "A rejoins");
  auto objects = f.Client(0)->NetworkedObjects();
  ASSERT_EQ(objects.size(), 1u);
  EXPECT_EQ(IdOf(objects[0]), kept);
}

TEST(RoomClientTest, ASilentClientIsDroppedAndBothSidesLearnIt) {
  RoomFixture f;
  f.ConnectAll();
  auto player = f.On(0, [&] {
    return f.Client(0)->Instantiate("Player", {}, Quaternion::Identity(),
                                    {.ownedByClient = true, .destroyWhenOwnerLeaves = true});
  });
  f.Settle();
  ASSERT_TRUE(f.Find<PlayerView>(1, IdOf(player)));
  std::vector<DisconnectInfo> ends;
  f.Client(0)->OnDisconnected.Subscribe([&](RoomClient&, const DisconnectInfo& info) { ends.push_back(info); });
  f.harness.SetRoomLinkCut(0, true);
  f.harness.StepUntil([&] { return f.Client(1)->NetworkedObjects().empty(); }, 8, "B sees A's player go");
  f.harness.StepUntil([&] { return !ends.empty(); }, 8, "A learns it lost the room");
  f.Settle(6);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].reason, DisconnectReason::TimedOut);
  EXPECT_TRUE(ends[0].wasConnected);
  EXPECT_FALSE(player);
  EXPECT_EQ(f.harness.RoomServer().Stats().timeouts, 1u);
}

TEST(RoomClientTest, AReconnectingClientRejoinsTheSameRoomWithItsClock) {
  RoomFixture f;
  f.ConnectAll();
  f.On(0, [&] { f.Tracker(0)->Model()->counter = 3; });
  f.Settle(2);
  const double before = f.Client(1)->GetCurrentRoomTime();
  const std::int32_t firstId = f.Client(1)->ClientId();
  f.On(1, [&] { f.Client(1)->SimulateUnwantedDisconnection(); });
  EXPECT_EQ(f.Client(1)->GetCurrentRoomTime(), -1);
  EXPECT_EQ(f.Client(1)->ClientId(), NO_CLIENT);
  f.Settle(1);
  f.Connect(1);
  f.harness.StepUntil([&] { return f.Client(1)->IsConnected(); }, 5, "B rejoins");
  EXPECT_GT(f.Client(1)->ClientId(), firstId);
  EXPECT_GT(f.Client(1)->GetCurrentRoomTime(), before + 0.9);
  EXPECT_EQ(f.Tracker(1)->Model()->counter.Get(), 3);
  EXPECT_EQ(f.Tracker(1)->binds, 2);
}

TEST(RoomClientTest, EveryEndOfAnAttemptRaisesExactlyOneCallback) {
  RoomFixture f(1, {}, {.admission = [](const std::string& room, const std::string& ticket, AdmissionReply reply) {
                  reply(ticket == "ticket-for-" + room ? AdmissionAnswer{.admitted = true}
                                                       : AdmissionAnswer{.reason = "bad ticket"});
                }});
  struct Case {
    const char* name;
    std::function<void(RoomClient&)> start;
    DisconnectReason expected;
    const char* text;
  };
  auto ticket = [](std::string value, bool ok) {
    return RoomConnectOptions{[value, ok](const std::string&, std::function<void(JoinTicketResult)> done) {
      done({ok, value, ok ? "" : "RoomAccessDenied"});
    }};
  };
  const std::vector<Case> cases = {
      {"wanted", [&](RoomClient& c) { c.Connect("R#1", ticket("ticket-for-R#1", true)); }, DisconnectReason::Wanted,
       "disconnected"},
      {"refused at admission", [&](RoomClient& c) { c.Connect("R#1", ticket("forged", true)); },
       DisconnectReason::Refused, "bad ticket"},
      {"ticket denied", [&](RoomClient& c) { c.Connect("R#1", ticket("", false)); }, DisconnectReason::Refused,
       "RoomAccessDenied"},
      {"bad room name", [&](RoomClient& c) { c.Connect(""); }, DisconnectReason::Failed, "room name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto client = f.Client(0);
    std::vector<DisconnectInfo> ends;
    auto token =
        client->OnDisconnected.Subscribe([&](RoomClient&, const DisconnectInfo& info) { ends.push_back(info); });
    f.On(0, [&] { c.start(*client); });
    f.harness.StepFor(1);
    if (c.expected == DisconnectReason::Wanted) {
      ASSERT_TRUE(client->IsConnected());
      f.On(0, [&] { client->Disconnect(); });
      EXPECT_EQ(ends.size(), 1u);  // before Disconnect returned
      f.On(0, [&] { client->Disconnect(); });
    }
    f.harness.StepFor(1);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].reason, c.expected);
    EXPECT_NE(ends[0].message.find(c.text), std::string::npos) << ends[0].message;
    client->OnDisconnected.Unsubscribe(token);
  }
}

TEST(RoomClientTest, AnAttemptStartedFromTheCallbackOfTheLastOneIsItsOwn) {
  int refusals = 0;
  std::vector<DisconnectReason> ends;
  RoomFixture f(1, {}, {.admission = [&](const std::string&, const std::string&, AdmissionReply reply) {
                  reply({.admitted = ++refusals > 2, .reason = "not yet"});
                }});
  auto client = f.Client(0);
  client->OnDisconnected.Subscribe([&](RoomClient& c, const DisconnectInfo& info) {
    ends.push_back(info.reason);
    c.Connect("ABC234#1.4.2");
  });
  f.Connect(0);
  f.harness.StepUntil([&] { return client->IsConnected(); }, 5, "admitted on the third attempt");
  EXPECT_EQ(ends, (std::vector<DisconnectReason>{DisconnectReason::Refused, DisconnectReason::Refused}));
  EXPECT_EQ(f.harness.RoomServer().ClientCount("ABC234#1.4.2"), 1u);
}

TEST(RoomClientTest, AnAttemptWithNoServerFailsOnceAfterItsTimeOut) {
  RoomFixture f(1);
  f.harness.SetRoomLinkCut(0, true);
  int ends = 0;
  f.Client(0)->OnDisconnected.Subscribe([&](RoomClient&, const DisconnectInfo& info) {
    ++ends;
    EXPECT_EQ(info.reason, DisconnectReason::Failed);
    EXPECT_FALSE(info.wasConnected);
  });
  f.Connect(0);
  f.Settle(12);
  EXPECT_EQ(ends, 1);
}

TEST(RoomClientTest, ThreeClientsShareCreationAndDestructionByAnyOfThem) {
  RoomFixture f(3);
  f.ConnectAll();
  auto car =
      f.On(0, [&] { return f.Client(0)->Instantiate("Car", {}, Quaternion::Identity(), {.ownedByClient = true}); });
  f.Settle();
  for (int device : {1, 2}) ASSERT_TRUE(f.Find<CarView>(device, IdOf(car)));
  // Any client may destroy, owner or not; repeating is harmless.
  auto onC = f.Find<CarView>(2, IdOf(car))->GetSceneObjectRef();
  f.On(2, [&] {
    f.Client(2)->Destroy(onC);
    f.Client(2)->Destroy(onC);
  });
  EXPECT_EQ(f.Client(2)->Stats().repeatedDestroys, 1u);
  f.Settle();
  for (int device : {0, 1, 2}) EXPECT_TRUE(f.Client(device)->NetworkedObjects().empty()) << device;
  EXPECT_FALSE(car);
  EXPECT_EQ(f.harness.RoomServer().ObjectCount("ABC234#1.4.2"), 0u);
}

TEST(RoomClientTest, DestroyingANetworkedObjectThroughTheEngineDestroysItForEveryone) {
  RoomFixture f;
  f.ConnectAll();
  auto car = f.On(0, [&] { return f.Client(0)->Instantiate("Car", {}, Quaternion::Identity()); });
  f.Settle();
  auto copy = f.Find<CarView>(1, IdOf(car));
  ASSERT_TRUE(copy);
  f.On(1, [&] { platform::Destroy(copy->GetSceneObjectRef()); });
  f.Settle();
  EXPECT_FALSE(car);
  EXPECT_TRUE(f.Client(0)->NetworkedObjects().empty());
  EXPECT_EQ(f.harness.RoomServer().ObjectCount("ABC234#1.4.2"), 0u);
}

TEST(RoomClientTest, AnUnknownTemplateFailsAtOnceAndSendsNothing) {
  RoomFixture f(1);
  f.ConnectAll();
  f.Settle();
  const auto sent = f.Client(0)->Stats().messagesSent;
  auto object = f.On(0, [&] { return f.Client(0)->Instantiate("Nope", {}, Quaternion::Identity()); });
  EXPECT_FALSE(object);
  EXPECT_TRUE(f.harness.GetDevice(0).GetLog().Contains(LogType::Error, "no template named 'Nope'"));
  f.harness.Step();
  EXPECT_LE(f.Client(0)->Stats().messagesSent - sent, 1u);  // a ping at most
}

TEST(RoomClientTest, OversizedTextIsRefusedWhenWrittenWithATypedError) {
  RoomFixture f(1);
  f.ConnectAll();
  auto player = f.On(0, [&] { return f.Client(0)->Instantiate("Player", {}, Quaternion::Identity()); });
  auto* model = player->GetComponent<PlayerView>()->Model();
  f.On(0,
       [&] { EXPECT_THROW(model->name = std::optional<std::string>(std::string(5000, 'x')), OversizedMessageError); });
  EXPECT_FALSE(model->name.Get().has_value());
  f.Settle();
  EXPECT_TRUE(f.Client(0)->IsConnected());
}

TEST(RoomClientTest, SetsKeepTheServersOrderAndDictionariesTheFirstAdd) {
  RoomFixture f;
  f.ConnectAll();
  f.Settle();
  std::vector<std::string> addedOnB;
  f.Tracker(1)->Model()->events.modelAdded.Subscribe(
      [&](ModelSet<EventModel>&, EventModel&, bool remote) { addedOnB.push_back(remote ? "remote" : "local"); });
  // Both add in one frame; both write the same dictionary key.
  f.On(0, [&] {
    f.Tracker(0)->Model()->events.Add().kind = 1;
    f.Tracker(0)->Model()->players.Add(0).kind = 10;
  });
  f.On(1, [&] {
    f.Tracker(1)->Model()->events.Add().kind = 2;
    f.Tracker(1)->Model()->players.Add(0).kind = 20;
  });
  f.Settle();
  auto kinds = [&](int device) {
    std::vector<int> out;
    for (auto* e : f.Tracker(device)->Model()->events.Items()) out.push_back(e->kind.Get());
    return out;
  };
  EXPECT_EQ(kinds(0), (std::vector<int>{1, 2}));
  EXPECT_EQ(kinds(1), (std::vector<int>{1, 2}));
  EXPECT_EQ(addedOnB, (std::vector<std::string>{"local", "remote"}));
  for (int device : {0, 1}) {
    auto* entry = f.Tracker(device)->Model()->players.TryGet(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->kind.Get(), 10) << device;
  }
}

TEST(RoomClientTest, AViewInASceneLoadedWhileConnectedIsBoundBeforeItsStart) {
  RoomFixture f;
  f.ConnectAll();
  f.On(0, [&] { f.harness.GetDevice(0).GetEngine().LoadScene("Extra", LoadSceneMode::Additive); });
  f.Settle();
  f.On(0, [&] { f.harness.GetDevice(0).GetEngine().FindObjectOfType<LateView>()->Model()->xPosition = 2.5f; });
  f.Settle();
  f.On(1, [&] { f.harness.GetDevice(1).GetEngine().LoadScene("Extra", LoadSceneMode::Additive); });
  f.Settle();
  auto late = f.On(1, [&] { return f.harness.GetDevice(1).GetEngine().FindObjectOfType<LateView>(); });
  ASSERT_TRUE(late->valueAtStart.has_value());
  EXPECT_EQ(*late->valueAtStart, 2.5f);
  EXPECT_FALSE(late->IsFreshModel());
}

TEST(RoomClientTest, SceneViewsRebindToTheNextRoomsModel) {
  RoomFixture f(1);
  f.ConnectAll();
  auto tracker = f.Tracker(0);
  f.On(0, [&] { tracker->Model()->counter = 9; });
  f.Settle();
  auto* first = tracker->Model();
  f.On(0, [&] { f.Client(0)->Disconnect(); });
  // Detached but kept until the next connection.
  EXPECT_EQ(tracker->Model(), first);
  f.On(0, [&] { tracker->Model()->counter = 10; });
  f.Connect(0, "Other#1.4.2");
  f.harness.StepUntil([&] { return f.Client(0)->IsConnected(); }, 5, "joins another room");
  EXPECT_NE(tracker->Model(), first);
  EXPECT_EQ(tracker->Model()->counter.Get(), 0);
  EXPECT_TRUE(tracker->IsFreshModel());
  EXPECT_EQ(tracker->binds, 2);
}

}  // namespace
}  // namespace platform::room::testing
