/*
 * Runs the account, pairing and friends functions on the backend and keeps the player's record in
 * step with their answers. Each cloud function goes through Execute, which turns a backend
 * exception into an outcome the callers test, and ReadResult then parses the text. Changes to the
 * record are made in userData first and sent whole by UploadUserData, which lets one upload run at
 * a time. Profile language and display name use direct backend calls with callbacks instead. A
 * finished run leaves through two events, one for the leaderboard entry and one for the score.
 */
#include "online/UserDataManager.h"

#include <vector>

#include "online/PlayFabLogin.h"
#include "online/PlayersManager.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendError.h"
#include "platform/engine/Device.h"
#include "platform/engine/Logger.h"
#include "platform/engine/Time.h"
#include "platform/json/Json.h"
#include "platform/localisation/Localisation.h"
#include "progression/PlayerLeaderboardEntry.h"

using platform::Json;
using platform::Task;
using platform::backend::BackendClient;
using platform::backend::BackendResult;

// One cloud-function execution: the reply's result text (none when it has none), or the error.
struct UserDataManager::FunctionOutcome {
  // True once the backend has answered the call; fault can be set at the same time.
  bool ok = false;
  std::optional<std::string> result;
  // A fault inside the function (the reply's Error member).
  std::optional<std::string> fault;
  // message and report are filled only when the call itself failed: the backend's error message,
  // and its fuller report for the log.
  std::string message;
  std::string report;
};

namespace {

// Whole-record uploads: one in flight; calls made meanwhile wait for one more upload of the record
// as it stands when the current one ends.
struct Uploads {
  bool inFlight = false;
  // Callers answered by the upload now running.
  std::vector<platform::TaskCompletionSource<bool>> current;
  // Callers who came during that upload; its record was already taken, so it may lack their
  // changes.
  std::vector<platform::TaskCompletionSource<bool>> next;
};
platform::DeviceLocal<Uploads> uploads;

// Gives a default key while no player entity key is known.
platform::backend::EntityKey Entity() {
  const auto& key = *PlayFabLogin::playerEntityKey;
  return key ? *key : platform::backend::EntityKey{};
}

// Gives none both for a missing text and for one that cannot be parsed. A caller that must tell
// the two apart has to test the text first, as UpdatePairingData does.
template <class T>
std::optional<T> ReadResult(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  try {
    return platform::FromJsonText<T>(*text);
  } catch (const std::exception& error) {
    platform::LogWarning(std::string("UserDataManager : unreadable function result: ") + error.what());
    return std::nullopt;
  }
}

Json PairingParameter(const std::string& caller, const std::string& mate) {
  Json parameter = Json::object();
  parameter["callerShortId"] = caller;
  parameter["mateShortId"] = mate;
  return parameter;
}

Json SoftCurrencyParameter(std::int32_t amount) {
  Json parameter = Json::object();
  parameter["softCurrency"] = amount;
  return parameter;
}

std::string SelectedLocale() {
  return platform::Localisation::Current().SelectedLocale();
}

}  // namespace

// The name and the parameter are taken by value because the coroutine can outlive the caller's
// arguments.
Task<UserDataManager::FunctionOutcome> UserDataManager::Execute(std::string functionName, std::optional<Json> parameter,
                                                                bool generatePlayStreamEvent) {
  FunctionOutcome outcome;
  try {
    const Json reply = co_await BackendClient::Current().ExecuteFunction(Entity(), functionName, std::move(parameter),
                                                                         generatePlayStreamEvent);
    outcome.ok = true;
    outcome.result = platform::backend::FunctionResultText(reply);
    // Only an Error member that is an object counts as a fault; one without a Message gets a
    // general text.
    if (auto error = reply.find("Error"); error != reply.end() && error->is_object())
      outcome.fault = error->value("Message", std::string("function fault"));
  } catch (const platform::backend::BackendException& error) {
    outcome.message = error.Error().errorMessage;
    outcome.report = error.Error().Report();
  }
  co_return outcome;
}

// The record is replaced only after a successful fetch, so a failure leaves the present one in
// place.
Task<bool> UserDataManager::Init() {
  const std::optional<PlayFabUserData> record = co_await FetchUserData();
  if (!record) {
    platform::LogError("Failed to fetch playfab user data");
    co_return false;
  }
  *userData = *record;
  if (userData->language.empty()) {
    userData->language = SelectedLocale();
    // Waits for the upload but does not depend on it: Init still returns true when it fails, and
    // SendUpload logs the error.
    co_await UploadUserData();
  }
  co_return true;
}

// Only returns the record; storing it in userData is left to the caller, as Init does.
Task<std::optional<PlayFabUserData>> UserDataManager::FetchUserData() {
  const FunctionOutcome outcome = co_await Execute("GetPlayfabUserData", std::nullopt, false);
  if (!outcome.ok) {
    platform::LogError("Failed to get playfab user data: " + outcome.message);
    co_return std::nullopt;
  }
  co_return ReadResult<PlayFabUserData>(outcome.result);
}

// Example: A starts an upload, then B and C call while it runs. When A's ends, a single second
// upload carries the changes of both and answers both, so three calls make two uploads.
Task<bool> UserDataManager::UploadUserData() {
  Uploads& state = *uploads;
  platform::TaskCompletionSource<bool> source;
  if (state.inFlight) {
    state.next.push_back(source);
  } else {
    // Queued before sending, so that an upload that ends at once still finds its caller.
    state.current.push_back(source);
    SendUpload();
  }
  return source.GetTask();
}

platform::FireAndForget UserDataManager::SendUpload() {
  Uploads& state = *uploads;
  state.inFlight = true;
  // The record as it stands now: every change made before this moment rides on this upload.
  const Json record = platform::ToJson(*userData);
  const FunctionOutcome outcome = co_await Execute("SetPlayfabUserData", record, false);
  if (!outcome.ok) platform::LogError("Failed to upload playfab user data: " + outcome.message);
  // The finished callers are taken out first, because the next upload uses current for its own.
  auto answered = std::move(state.current);
  state.current = std::move(state.next);
  // A vector that was moved from by assignment has no guaranteed content, so it is emptied
  // explicitly.
  state.next.clear();
  state.inFlight = false;
  if (!state.current.empty()) SendUpload();
  // Answered last, when the queues are consistent again. A caller that resumes here and uploads
  // once more then joins the queue if another upload is running, or starts a new one.
  for (auto& source : answered) source.TrySetResult(outcome.ok);
}

// Hands the answer back without touching userData->pairedWith.
Task<std::optional<UserDataManager::PairingResultData>> UserDataManager::RequirePairing(
    const std::string& callerShortId, const std::string& mateShortId) {
  const FunctionOutcome outcome =
      co_await Execute("RequirePairing", PairingParameter(callerShortId, mateShortId), true);
  if (!outcome.ok) {
    platform::LogError("UserDataManager::RequirePairing : function execution result on error:\n" + outcome.report);
    co_return std::nullopt;
  }
  co_return ReadResult<PairingResultData>(outcome.result);
}

// The recorded pairing is left as it is, unlike in QuitCurrentDuo.
Task<bool> UserDataManager::Divorce() {
  const FunctionOutcome outcome = co_await Execute("Divorce", std::nullopt, true);
  if (!outcome.ok) {
    platform::LogError("UserDataManager::Divorce : function execution result on error:\n" + outcome.report);
    co_return false;
  }
  co_return true;
}

Task<bool> UserDataManager::UpdatePairingData() {
  const FunctionOutcome outcome = co_await Execute("GetPairingData", std::nullopt, true);
  if (!outcome.ok) {
    platform::LogError("UserDataManager::UpdatePairingData : function execution result on error:\n" + outcome.report);
    co_return false;
  }
  if (outcome.fault) {
    // A fault is not an answer: the pairing we know stays.
    platform::LogError("UserDataManager::UpdatePairingData : function execution result on error:\n" + *outcome.fault);
    co_return false;
  }
  // Tested before parsing, since ReadResult would also give none for an unreadable text, and that
  // must not clear the pairing.
  if (!outcome.result) {
    userData->pairedWith.reset();
    co_return true;
  }
  const auto pairing = ReadResult<PairedWithData>(outcome.result);
  // An unreadable answer keeps the recorded pairing, as an error does.
  if (!pairing) co_return false;
  userData->pairedWith = *pairing;
  co_return true;
}

Task<std::optional<FriendsReward>> UserDataManager::GetFriendsRewardInfo() {
  const FunctionOutcome outcome = co_await Execute("GetFriendsRewardProgress", std::nullopt, false);
  if (!outcome.ok) {
    platform::LogError("UserDataManager::GetFriendsRewardInfo(): Failed: " + outcome.message);
    co_return std::nullopt;
  }
  auto reward = ReadResult<FriendsReward>(outcome.result);
  if (!reward) platform::LogError("UserDataManager::GetFriendsRewardInfo(): Failed to get friends reward info");
  co_return reward;
}

// An empty list is a valid answer and means no friends; none means the call failed or its result
// was missing or unreadable.
Task<std::optional<std::vector<FriendInfo>>> UserDataManager::GetFriends() {
  const FunctionOutcome outcome = co_await Execute("GetFriends", std::nullopt, false);
  if (!outcome.ok) {
    platform::LogError("UserDataManager::GetFriends: function execution result on error:\n" + outcome.report);
    co_return std::nullopt;
  }
  auto friends = ReadResult<std::vector<FriendInfo>>(outcome.result);
  if (!friends) platform::LogError("UserDataManager::GetFriends: Received null result from PlayFab");
  co_return friends;
}

Task<bool> UserDataManager::QuitCurrentDuo() {
  const FunctionOutcome outcome = co_await Execute("KickPlayer", std::nullopt, false);
  if (!outcome.ok) co_return false;
  // Cleared only after the backend has answered, and only in the local record; no upload is
  // started here.
  userData->pairedWith.reset();
  co_return true;
}

Task<bool> UserDataManager::GameFinished(std::int32_t softCurrency) {
  const FunctionOutcome outcome = co_await Execute("GameFinished", SoftCurrencyParameter(softCurrency), false);
  if (!outcome.ok) {
    platform::LogError("GameFinished call error: " + outcome.message);
    co_return false;
  }
  platform::LogInfo("GameFinished call success");
  co_return true;
}

// The record is changed before the upload is requested, so the change is part of what is sent.
// Nobody waits for the result; a failure shows up only in the log.
void UserDataManager::IncrementStaleInAppRating() {
  ++userData->staleInAppRating;
  (void)UploadUserData();
}

void UserDataManager::UserPlayedTutorial() {
  // Spares an upload when the flag is already set.
  if (userData->hasPlayedTutorial) return;
  userData->hasPlayedTutorial = true;
  (void)UploadUserData();
}

// Changes the language in the record only; the profile's language is written by
// UpdatePlayfabDisplayNameAndLanguage, from the selected locale.
void UserDataManager::SetPlayerLanguage(const std::string& language) {
  userData->language = language;
  (void)UploadUserData();
}

// The two requests run independently, so a caller that needs both finished must count two calls of
// done. The callbacks copy done because they can run after this method has returned.
void UserDataManager::UpdatePlayfabDisplayNameAndLanguage(const std::function<void()>& done) {
  BackendClient& client = BackendClient::Current();
  const platform::backend::EntityKey entity = Entity();
  Json language = Json::object();
  language["Entity"] = Json{{"Id", entity.Id}, {"Type", entity.Type}};
  language["Language"] = SelectedLocale();
  client.Call("SetProfileLanguage", language, [done](const BackendResult& result) {
    if (!result.Ok()) platform::LogError("Failed to set language: " + result.error->errorMessage);
    if (done) done();
  });

  Json profile = Json::object();
  profile["PlayFabId"] = std::string(PlayFabLogin::PlayfabId);
  client.Call("GetPlayerProfile", profile, [done](const BackendResult& result) {
    if (!result.Ok()) {
      const auto& key = *PlayFabLogin::playerEntityKey;
      platform::LogError("Failed to get player profile of if '" +
                         (key ? key->Id : std::string("null playerEntityKey")) + "'" + result.error->error + ": " +
                         result.error->errorMessage);
      if (done) done();
      return;
    }
    // A missing or non-string DisplayName reads as an empty name.
    const Json shown = result.data->value("PlayerProfile", Json::object()).value("DisplayName", Json());
    const std::string name = shown.is_string() ? shown.get<std::string>() : std::string();
    // A name of spaces alone counts as no name: three spaces find no other character and lead to
    // the rename, while " Bo" finds one at index 1 and is kept.
    if (name.find_first_not_of(' ') != std::string::npos) {
      if (done) done();
      return;
    }
    // Copied so that the rename's callback logs the name that was sent, even if displayName
    // changes meanwhile. A sign-in name "Ann" is sent as "Ann#".
    const std::string signInName = UserDataManager::displayName;
    Json rename = Json::object();
    rename["DisplayName"] = signInName + "#";
    BackendClient::Current().Call("UpdateUserTitleDisplayName", rename,
                                  [done, signInName](const BackendResult& renamed) {
                                    if (!renamed.Ok()) platform::LogError("Failed to change the name " + signInName);
                                    // On this path the profile request counts as ended only once
                                    // the rename has been answered.
                                    if (done) done();
                                  });
  });
}

void UserDataManager::OnNewScore(std::int32_t newScore, bool isLocalPlayerRoomOwner) {
  const auto& pairing = userData->pairedWith;
  if (pairing && !pairing->mateShortId.empty()) {
    TryUploadScore(pairing->mateShortId, newScore, isLocalPlayerRoomOwner);
  } else {
    // The entry is keyed by the mate's code; without a recorded pairing there is no key to file it under.
    platform::LogWarning("UserDataManager::OnNewScore : no recorded pairing, the duo's score is not ranked");
  }
  // Raised with or without a pairing, after the leaderboard entry.
  OnNewScoreEvent().Invoke(newScore);
}

// Builds the entry from the players' present state and passes it to the event's listeners; it
// sends nothing itself. The entry is a local, so a listener that keeps it must copy it.
void UserDataManager::TryUploadScore(const std::string& shortId, std::int32_t score, bool isLocalPlayerRoomOwner) {
  const PlayersManager& players = PlayersManager::Instance();
  PlayerLeaderboardEntry entry;
  entry.Date = platform::Device::Current().GetTime().UtcNow();
  entry.Score = score;
  entry.Player1DisplayName = displayName;
  entry.Player2DisplayName = players.GetMateDisplayName();
  entry.Player1Color = players.GetLocalPlayerColor();
  entry.Player2Color = players.GetMateColor();
  entry.Player1Character = players.GetLocalPlayerSafeCharacter();
  entry.Player2Character = players.GetMateSafeCharacter();
  entry.VehicleName = players.GetLocalPlayerSelectedCar();
  // The vehicle takes the room owner's colour, whichever of the two players that is.
  entry.VehicleColor = isLocalPlayerRoomOwner ? players.GetLocalPlayerColor() : players.GetMateColor();
  OnNewLeaderboardEntryEvent().Invoke(shortId, entry);
}
