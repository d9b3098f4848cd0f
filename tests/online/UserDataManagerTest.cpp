/*
 * Drives the static UserDataManager calls on simulated devices that talk to an embedded backend
 * server. RecordFixture signs every device in and then turns on the server's call log. Run starts
 * a task on one device and steps the harness until it completes. A test then compares three views
 * of the same data: the record held on the device, the record stored on the server, and the cloud
 * function calls that were logged. The log keeps growing through a test, so upload checks count
 * from the start or from a number saved earlier.
 */
#include <gtest/gtest.h>

#include "OnlineTestSupport.h"
#include "online/UserDataManager.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/json/Json.h"

namespace online::testing {
namespace {

using platform::backend::BackendErrorCode;

struct RecordFixture : OnlineFixture {
  explicit RecordFixture(int devices = 1) : OnlineFixture(Config(devices)) {
    // Devices sign in by index, so ids[i] belongs to device i.
    for (int i = 0; i < devices; ++i) ids.push_back(SignIn(i));
    // Switched on only after the sign-ins, so the counts in the tests begin with their own calls.
    Server().SetCallLogEnabled(true);
  }
  platform::backend::BackendServer& Server() { return harness.Backend().Server(); }
  template <class F>
  auto Run(F&& start, int device = 0) {
    // The call must start with the device current, but the waiting happens outside it, where the
    // harness can step all devices and the server.
    auto task = On(device, std::forward<F>(start));
    return Await(harness, task);
  }
  // Cloud functions all travel as ExecuteFunction, so the name has to be looked for in the request
  // text. The added quotes make it match a whole name and not the beginning of a longer one.
  std::vector<platform::backend::CallLogEntry> Calls(const std::string& function) {
    std::vector<platform::backend::CallLogEntry> found;
    for (auto& entry : Server().CallLog())
      if (entry.call == "ExecuteFunction" && entry.request.find("\"" + function + "\"") != std::string::npos)
        found.push_back(entry);
    return found;
  }
  // Returns a copy taken while the device is current. Each device has its own record, and a
  // snapshot stays the same if the harness steps on.
  PlayFabUserData Record(int device = 0) {
    return On(device, [] { return *UserDataManager::userData; });
  }
  std::vector<std::string> ids;
};

TEST(UserDataManagerTest, InitLoadsTheRecordAndGivesANewAccountTheSelectedLanguage) {
  RecordFixture f;
  EXPECT_TRUE(f.Run([] { return UserDataManager::Init(); }));
  EXPECT_EQ(f.Record().shortId.size(), 6u);
  EXPECT_EQ(f.Record().language, "en");
  // The new account came back without a language, so Init filled in "en" and uploaded the record
  // once.
  EXPECT_EQ(f.Calls("SetPlayfabUserData").size(), 1u);
  EXPECT_EQ(f.Server().InspectRecord(f.ids[0]).language, "en");
  // Loaded again, the language is there: no upload.
  EXPECT_TRUE(f.Run([] { return UserDataManager::Init(); }));
  EXPECT_EQ(f.Calls("SetPlayfabUserData").size(), 1u);
}

TEST(UserDataManagerTest, AFailedLoadKeepsTheDefaultRecord) {
  RecordFixture f;
  // The filter names one cloud function, so other ExecuteFunction calls would still get through.
  f.Server().InjectFailure({.call = "ExecuteFunction", .functionName = "GetPlayfabUserData", .message = "down"});
  EXPECT_FALSE(f.Run([] { return UserDataManager::Init(); }));
  EXPECT_EQ(f.Record().shortId, "");
  EXPECT_TRUE(f.Log(0).Contains(platform::LogType::Error, "Failed to get playfab user data: down"));
  EXPECT_TRUE(f.Log(0).Contains(platform::LogType::Error, "Failed to fetch playfab user data"));
}

TEST(UserDataManagerTest, OnlyAnAnswerWithoutPairingClearsTheRecordedPairing) {
  // An answer without a result means "not paired": the update succeeds and the local pairing goes.
  // The two failures say nothing about the pairing, so the update returns false and the pairing
  // stays. Otherwise a dropped connection would unpair the player locally.
  struct Case {
    const char* name;
    std::function<void(platform::backend::BackendServer&)> arrange;
    bool result;
    bool pairingKept;
  };
  const Case cases[] = {
      {"no result", [](auto& s) { s.AnswerFunctionWithoutResult("GetPairingData"); }, true, false},
      {"call error", [](auto& s) { s.InjectFailure({.call = "ExecuteFunction", .functionName = "GetPairingData"}); },
       false, true},
      {"fault inside the function", [](auto& s) { s.AnswerFunctionWithError("GetPairingData", "Boom", "broken"); },
       false, true},
  };
  for (const auto& c : cases) {
    // A new fixture for each case keeps an arranged answer or failure from reaching the next one.
    RecordFixture f;
    f.On(0, [] {
      PairedWithData pairing;
      pairing.mateShortId = "MATE23";
      UserDataManager::userData->pairedWith = pairing;
    });
    c.arrange(f.Server());
    EXPECT_EQ(f.Run([] { return UserDataManager::UpdatePairingData(); }), c.result) << c.name;
    EXPECT_EQ(f.Record().pairedWith.has_value(), c.pairingKept) << c.name;
  }
}

TEST(UserDataManagerTest, APairingIsReadFromBothSides) {
  RecordFixture f(2);
  // Both devices must load first, because the short codes exchanged below come from their loaded
  // records.
  f.Run([] { return UserDataManager::Init(); }, 0);
  f.Run([] { return UserDataManager::Init(); }, 1);
  const std::string ownerCode = f.Record(0).shortId;
  const std::string guestCode = f.Record(1).shortId;
  // Device 1 asks as the guest, so its answer says it is not the room owner.
  const auto answer = f.Run([&] { return UserDataManager::RequirePairing(guestCode, ownerCode); }, 1);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->PairingResult, UserDataManager::PairingResultEnum::Success);
  EXPECT_FALSE(answer->PairingData->isLocalPlayerRoomOwner);
  // Device 0 made no pairing call itself. It learns of the mate by asking the server, and sees
  // itself as the owner.
  EXPECT_TRUE(f.Run([] { return UserDataManager::UpdatePairingData(); }, 0));
  const auto pairing = f.Record(0).pairedWith;
  ASSERT_TRUE(pairing);
  EXPECT_EQ(pairing->mateShortId, guestCode);
  EXPECT_EQ(pairing->matePlayFabId, f.ids[1]);
  EXPECT_TRUE(pairing->isLocalPlayerRoomOwner);
  // A function fault inside a successful execution still counts as done for the un-pairing.
  f.Server().AnswerFunctionWithError("Divorce", "Boom", "broken");
  EXPECT_TRUE(f.Run([] { return UserDataManager::Divorce(); }, 1));
}

TEST(UserDataManagerTest, OverlappingUploadsLeaveOneInFlightAndSendTheLatestRecordLast) {
  RecordFixture f;
  f.Run([] { return UserDataManager::Init(); });
  // Init has already uploaded the language, so the test counts from here.
  const std::size_t before = f.Calls("SetPlayfabUserData").size();
  std::vector<platform::Task<bool>> tasks;
  // All three uploads are requested in one go, before any reply can arrive. The first occupies the
  // line and the other two share one later call, which carries the value 3. That makes two calls
  // for three requests.
  f.On(0, [&] {
    for (int i = 0; i < 3; ++i) {
      ++UserDataManager::userData->staleInAppRating;
      tasks.push_back(UserDataManager::UploadUserData());
    }
  });
  std::size_t mostPending = 0;
  auto& transport = f.harness.Backend().TransportOf(f.harness.GetDevice(0));
  f.harness.StepUntil(
      [&] {
        // Sampled each time the condition is checked, so two requests pending together would show
        // up as 2.
        mostPending = std::max(mostPending, transport.Pending());
        return std::all_of(tasks.begin(), tasks.end(), [](auto& t) { return t.IsCompleted(); });
      },
      10, "uploads");
  // A caller whose upload was merged into another still gets its own successful result.
  for (auto& task : tasks) EXPECT_TRUE(task.Result());
  EXPECT_EQ(mostPending, 1u);
  const auto uploads = f.Calls("SetPlayfabUserData");
  ASSERT_EQ(uploads.size(), before + 2);
  EXPECT_NE(uploads.back().request.find("\"staleInAppRating\":3"), std::string::npos) << uploads.back().request;
  EXPECT_EQ(f.Server().InspectRecord(f.ids[0]).staleInAppRating, 3);
}

TEST(UserDataManagerTest, TheTutorialFlagIsUploadedOnce) {
  RecordFixture f;
  f.Run([] { return UserDataManager::Init(); });
  const std::size_t before = f.Calls("SetPlayfabUserData").size();
  // The second call finds the flag already set and must not upload again.
  f.On(0, [] {
    UserDataManager::UserPlayedTutorial();
    UserDataManager::UserPlayedTutorial();
  });
  // There is no task to wait for here, so a fixed second gives the upload time to arrive, and a
  // wrong second one too.
  f.harness.StepFor(1);
  EXPECT_EQ(f.Calls("SetPlayfabUserData").size(), before + 1);
  EXPECT_TRUE(f.Server().InspectRecord(f.ids[0]).hasPlayedTutorial);
}

TEST(UserDataManagerTest, ANamelessAccountIsNamedAfterTheSignInNameAndDoneRunsTwice) {
  RecordFixture f;
  int done = 0;
  f.On(0, [&] { UserDataManager::UpdatePlayfabDisplayNameAndLanguage([&] { ++done; }); });
  // The callback runs once for the name request and once for the language request, so done reaches
  // 2.
  f.harness.StepUntil([&] { return done == 2; }, 5, "both requests");
  const std::string shown = f.On(0, [] { return std::string(UserDataManager::displayName); });
  EXPECT_EQ(f.Server().InspectAccount(f.ids[0])->displayName, shown + "#");
  EXPECT_EQ(f.Server().InspectAccount(f.ids[0])->language, "en");

  // Both requests fail this time. The callback must still run twice, or a caller waiting for both
  // would hang.
  f.Server().InjectFailure({.call = "SetProfileLanguage"});
  f.Server().InjectFailure({.call = "GetPlayerProfile"});
  done = 0;
  f.On(0, [&] { UserDataManager::UpdatePlayfabDisplayNameAndLanguage([&] { ++done; }); });
  f.harness.StepFor(1);
  EXPECT_EQ(done, 2);
  EXPECT_TRUE(f.Log(0).Contains(platform::LogType::Error, "Failed to get player profile of if '" + f.ids[0] +
                                                              "'InternalServerError: injected failure"));
}

TEST(UserDataManagerTest, RecordTextsAndPairingAnswers) {
  PlayFabUserData record;
  record.shortId = "ABC234";
  EXPECT_EQ(record.ToString(), "shortId: 'ABC234'\nhasPlayedTutorial: False\npairedWith:\n\tnull");
  record.pairedWith = PairedWithData{"Bee#", "XYZ987", "00AA", true, "1.4.2"};
  // The last value given above, "1.4.2", does not appear in the text.
  EXPECT_EQ(record.ToString(),
            "shortId: 'ABC234'\nhasPlayedTutorial: False\npairedWith:\n\tmateDisplayName: 'Bee#';\tmateShortId: "
            "'XYZ987';\tmatePlayFabId: '00AA';\tisLocalPlayerRoomOwner: True");
  // The enum is read from its number or its name, so 4 and "VersionMismatch" give the same value.
  for (const char* text : {R"({"PairingResult":4})", R"({"PairingResult":"VersionMismatch"})"}) {
    EXPECT_EQ(platform::FromJsonText<UserDataManager::PairingResultData>(text).PairingResult,
              UserDataManager::PairingResultEnum::VersionMismatch)
        << text;
  }
}

}  // namespace
}  // namespace online::testing
