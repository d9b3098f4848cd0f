/*
 * Runs a room server on a simulated network and checks what it accepts, refuses, closes and
 * forgets. Ordinary clients come from RoomFixture, while RawPeer joins the same network with
 * hand-built bytes, sends what an ordinary client would not, and keeps the decoded answers for the
 * tests to search. The tests send, step the harness with Settle, and only then look at the
 * outcome, with waits picked around the configured time-outs. The admission tests hold the reply
 * callbacks back and answer them later in an order of their own.
 */
#include <gtest/gtest.h>

#include "RoomTestSupport.h"
#include "platform/room/RoomServer.h"

namespace platform::room::testing {
namespace {

// A peer that speaks raw bytes to the harness's room server.
struct RawPeer {
  // The receive handler captures this, so a peer must stay at the address where it was built for
  // as long as the network can deliver to it.
  RawPeer(sim::DuoHarness& harness, std::string name) : harness(harness) {
    endpoint = harness.Network().AddEndpoint(
        std::move(name), [this](net::Packet&& packet) { received.push_back(DecodeServerMessage(packet.bytes, {})); });
  }
  void Send(std::vector<std::uint8_t> bytes) {
    harness.Network().Send(endpoint, harness.RoomServerEndpoint(), Delivery::Reliable, std::move(bytes));
  }
  // Records carry no number of their own here: the server counts on from first, so with first = 1
  // the third record is refused as sequence 3.
  void SendBatch(std::uint64_t first, const std::vector<Record>& records) {
    WireWriter writer;
    WriteBatchHeader(writer, first, true);
    for (auto& record : records) WriteRecord(writer, record);
    Send(writer.Take());
  }
  // Matches part of the reason, so a test can name the stable words and leave out details that
  // vary.
  bool Closed(const std::string& reason) const {
    for (auto& message : received) {
      if (message.kind == MessageKind::Close && message.reason.find(reason) != std::string::npos) return true;
    }
    return false;
  }
  bool Refused(std::uint64_t sequence) const {
    for (auto& message : received) {
      for (auto& record : message.records)
        if (record.kind == RecordKind::Refused && record.sequence == sequence) return true;
    }
    return false;
  }
  sim::DuoHarness& harness;
  net::EndpointId endpoint;
  std::vector<Message> received;
};

TEST(RoomServerTest, MalformedBytesCloseThatConnectionOnly) {
  RoomFixture f;
  f.ConnectAll();
  RawPeer joined(f.harness, "raw-joined");
  joined.Send(EncodeHello("ABC234#1.4.2", ""));
  f.Settle(0.2);
  // The two fixture clients and the raw peer.
  ASSERT_EQ(f.harness.RoomServer().ClientCount("ABC234#1.4.2"), 3u);
  RawPeer stranger(f.harness, "raw-stranger");
  stranger.Send(EncodeHello("Elsewhere", ""));
  f.Settle(0.2);
  // A well-formed batch header (kind 2, first sequence 1, final) followed by record kind 77, so
  // decoding fails at the record and not at the header.
  joined.Send({0x02, 1, 1, 77});
  f.Settle(0.5);
  EXPECT_TRUE(joined.Closed("malformed message: unknown record kind"));
  // The room drops from 3 clients to 2, and the peer in the other room keeps its connection.
  EXPECT_EQ(f.harness.RoomServer().ClientCount("ABC234#1.4.2"), 2u);
  EXPECT_EQ(f.harness.RoomServer().ClientCount("Elsewhere"), 1u);
  EXPECT_TRUE(f.harness.RoomServer().Log().Contains(LogType::Warning, "malformed message from connection"));
  // The others carry on.
  f.On(0, [&] { f.Tracker(0)->Model()->counter = 4; });
  f.Settle();
  EXPECT_EQ(f.Tracker(1)->Model()->counter.Get(), 4);
  EXPECT_TRUE(f.Client(0)->IsConnected());
}

TEST(RoomServerTest, ForgedIdsAndForbiddenWritesAreRefusedWithAReason) {
  RoomFixture f(1);
  f.ConnectAll();
  auto player = f.On(0, [&] {
    return f.Client(0)->Instantiate("Player", {}, Quaternion::Identity(),
                                    {.ownedByClient = true, .preventOwnershipTakeover = true});
  });
  f.Settle();
  RawPeer peer(f.harness, "raw");
  peer.Send(EncodeHello("ABC234#1.4.2", ""));
  f.Settle(0.2);
  // The first client's object id holds client id 1 in its upper half. Adding 1 changes the lower
  // half, so the forged spawn has an unused id that still belongs to client 1.
  const std::uint64_t owners = IdOf(player);
  Record spawn;
  spawn.kind = RecordKind::Spawn;
  spawn.spawn = {owners + 1, "Player", {}, {}, {}, 1};  // under the first client's id
  Record write;
  write.kind = RecordKind::Set;
  // Component 1 of the Player object is its PlayerModel, where property 4 is score.
  write.path = {Scope::Object, owners, 1, {}};
  write.property = 4;
  write.value = std::int32_t{666};
  Record take;
  take.kind = RecordKind::Set;
  // Component 0 with property 0 addresses the object's own meta, so this write tries to make
  // client 2, the raw peer, the owner.
  take.path = {Scope::Object, owners, 0, {}};
  take.value = MetaValue{2, 0};
  Record give;
  give.kind = RecordKind::Set;
  give.path = {Scope::Object, owners, 0, {}};
  give.value = MetaValue{1, 0};  // to someone else
  Record wrongType;
  wrongType.kind = RecordKind::Set;
  wrongType.path = {Scope::View, TRACKER_VIEW, 0, {}};
  wrongType.property = 3;
  wrongType.value = std::string("three");
  // The counter must already hold an int32 in the room when the text arrives, and its value 3 must
  // survive the refused write.
  f.On(0, [&] { f.Tracker(0)->Model()->counter = 3; });
  f.Settle(0.2);
  peer.SendBatch(1, {spawn, write, take, give, wrongType});
  f.Settle();
  for (std::uint64_t sequence = 1; sequence <= 5; ++sequence) EXPECT_TRUE(peer.Refused(sequence)) << sequence;
  auto& log = f.harness.RoomServer().Log();
  EXPECT_TRUE(log.Contains(LogType::Warning, "spawn under another client's id"));
  EXPECT_TRUE(log.Contains(LogType::Warning, "is owned by client 1"));
  EXPECT_TRUE(log.Contains(LogType::Warning, "takeover prevented"));
  EXPECT_TRUE(log.Contains(LogType::Warning, "property holds int32, not text"));
  // A refusal alone doesn't prove that nothing changed: the score must not be 666, and an object
  // count of 1 shows that the forged spawn left nothing behind.
  EXPECT_EQ(player->GetComponent<PlayerView>()->Model()->score.Get(), 0);
  EXPECT_EQ(f.Tracker(0)->Model()->counter.Get(), 3);
  EXPECT_EQ(f.harness.RoomServer().ObjectCount("ABC234#1.4.2"), 1u);
}

TEST(RoomServerTest, ARoomOutlivesItsClientsForTheGraceThenGoes) {
  RoomFixture f(1, {}, {.emptyRoomGrace = 2});
  f.ConnectAll();
  f.On(0, [&] { f.Client(0)->Disconnect(); });
  // One second into a grace of 2 the room still exists; the next wait brings the total to 2.5
  // seconds, past the grace.
  f.Settle(1);
  EXPECT_TRUE(f.harness.RoomServer().HasRoom("ABC234#1.4.2"));
  f.Settle(1.5);
  EXPECT_FALSE(f.harness.RoomServer().HasRoom("ABC234#1.4.2"));
}

TEST(RoomServerTest, AHelloWaitsForItsAdmissionAnswerAndIsRefusedWithoutOne) {
  std::vector<AdmissionReply> waiting;
  std::optional<DisconnectInfo> unanswered;  // before the fixture: its clients write into it
  RoomFixture f(2, {},
                {.admissionTimeout = 1, .admission = [&](const std::string&, const std::string&, AdmissionReply reply) {
                   waiting.push_back(std::move(reply));
                 }});
  f.Client(1)->OnDisconnected.Subscribe([&](RoomClient&, const DisconnectInfo& info) { unanswered = info; });
  f.Connect(0);
  f.Connect(1);
  f.Settle(0.5);
  // Both hellos reached the admission callback, but with no answer given yet neither client may
  // count as connected.
  ASSERT_EQ(waiting.size(), 2u);
  EXPECT_FALSE(f.Client(0)->IsConnected());

  waiting[0]({.admitted = true});
  f.Settle(0.2);
  EXPECT_TRUE(f.Client(0)->IsConnected());
  // About 1.7 seconds have now passed since the hellos, beyond the admission time-out of 1, so the
  // second one is refused.
  f.Settle(1);
  ASSERT_TRUE(unanswered.has_value());
  EXPECT_EQ(unanswered->reason, DisconnectReason::Refused);
  EXPECT_NE(unanswered->message.find("no admission answer within"), std::string::npos) << unanswered->message;
  // An answer after the time-out admits no one.
  waiting[1]({.admitted = true});
  f.Settle(0.2);
  EXPECT_EQ(f.harness.RoomServer().ClientCount("ABC234#1.4.2"), 1u);
}

TEST(RoomServerTest, AnOlderHelloAnsweredLastDoesNotReplaceThePlayersNewerConnection) {
  std::vector<AdmissionReply> waiting;
  std::optional<DisconnectInfo> older;  // before the fixture: its clients write into it
  RoomFixture f(2, {}, {.admission = [&](const std::string&, const std::string&, AdmissionReply reply) {
                  waiting.push_back(std::move(reply));
                }});
  f.Client(0)->OnDisconnected.Subscribe([&](RoomClient&, const DisconnectInfo& info) { older = info; });
  f.Connect(0);
  // Settling between the two connects fixes the order of the hellos: waiting[0] is the older one
  // and waiting[1] the newer.
  f.Settle(0.2);
  f.Connect(1);
  f.Settle(0.2);
  ASSERT_EQ(waiting.size(), 2u);
  // Both answers name the same player. The newer hello is admitted first, so the late answer to
  // the older one has to lose although it comes last.
  waiting[1]({.admitted = true, .player = "P"});
  waiting[0]({.admitted = true, .player = "P"});
  f.Settle(0.2);
  EXPECT_TRUE(f.Client(1)->IsConnected());
  ASSERT_TRUE(older.has_value());
  EXPECT_NE(older->message.find("a newer connection of this player"), std::string::npos) << older->message;
  EXPECT_EQ(f.harness.RoomServer().ClientCount("ABC234#1.4.2"), 1u);
}

TEST(RoomServerTest, ConfigurationIsCheckedOnce) {
  EXPECT_THROW(RoomServerConfig{.peerTimeout = 0}.Validate(), std::invalid_argument);
  EXPECT_THROW(RoomServerConfig{.maxMessageBytes = 10}.Validate(), std::invalid_argument);
  EXPECT_THROW(RoomServerConfig{.admissionTimeout = 0}.Validate(), std::invalid_argument);
  EXPECT_THROW(RoomClientConfig{.maxClockSlew = 0}.Validate(), std::invalid_argument);
  // The defaults must be valid, or the throws above could come from a field other than the one
  // each line sets.
  EXPECT_NO_THROW(RoomServerConfig{}.Validate());
}

}  // namespace
}  // namespace platform::room::testing
