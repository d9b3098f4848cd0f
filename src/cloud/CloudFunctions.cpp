/*
 * Implements the backend functions a client calls by name: user data, pairing of two players,
 * friends and their reward, currency grants and the stored chest. Each handler gets a
 * FunctionContext, which supplies the caller's id, the parameter, the configuration, the time and
 * the data store, and answers with Json or with nothing. Refusals are thrown as BackendCallError,
 * while most pairing outcomes come back as result codes. No state is kept here between calls; it
 * lives in the data store. RegisterCloudFunctions ties the names to the handlers.
 */
#include "cloud/CloudFunctions.h"

#include <cmath>
#include <limits>

#include "online/PairingResultEnum.h"
#include "platform/backend/BackendServer.h"
#include "platform/backend/RequestFields.h"
#include "platform/json/Json.h"
#include "progression/RewardData.h"

namespace cloud {

using platform::Json;
using platform::backend::BackendCallError;
using platform::backend::BackendErrorCode;
using platform::backend::CurrencyCaps;
using platform::backend::FunctionContext;
using platform::backend::Pairing;
using platform::backend::RequestFields;

namespace {

constexpr const char* CLIENT_VERSION_KEY = "ClientVersionNumber";
constexpr const char* REWARD_QUEUE_KEY = "playerRewardQueue";
constexpr const char* REWARD_PITY_KEY = "playerRewardPityProgression";
// Upper bound of the stored count; larger uploads are cut to it.
constexpr std::int64_t MAX_STALE_IN_APP_RATING = 1000;
constexpr double DAY = 24 * 3600;
// For texts whose length is judged by the rule that reads them, not by the reader.
constexpr std::size_t ANY_LENGTH = std::numeric_limits<std::size_t>::max();

// Turns a missing parameter into an ordinary refusal instead of a null dereference.
const Json& RequireParameter(FunctionContext& context) {
  if (!context.Parameter()) throw BackendCallError::Invalid("FunctionParameter", "is required");
  return *context.Parameter();
}

// An unset version reads as an empty string, so two players without one count as equal in
// RequirePairing.
std::string ClientVersion(FunctionContext& context, const std::string& playerId) {
  return context.Data().PlayerDataValue(playerId, CLIENT_VERSION_KEY).value_or("");
}

// The pairing as the reader sees it, filled fresh from the mate's account and version.
Json PairedWith(FunctionContext& context, const std::string& reader, const Pairing& pairing) {
  // Name, code and version are read now, so a renamed mate shows at the next call. A missing mate
  // account gives an empty name and code rather than a failure.
  const std::string& mateId = pairing.MateOf(reader);
  auto mate = context.Data().FindAccount(mateId);
  return Json{{"mateDisplayName", mate && mate->displayName ? *mate->displayName : ""},
              {"mateShortId", mate ? mate->shortCode : ""},
              {"matePlayFabId", mateId},
              {"isLocalPlayerRoomOwner", pairing.owner == reader},
              {"clientVersion", ClientVersion(context, mateId)}};
}

Json UserData(FunctionContext& context, const std::string& playerId) {
  auto record = context.Data().GetRecord(playerId);
  auto account = context.Data().FindAccount(playerId);
  auto pairing = context.Data().PairingOf(playerId);
  return Json{{"hasPlayedTutorial", record.hasPlayedTutorial},
              {"staleInAppRating", record.staleInAppRating},
              {"language", record.language},
              {"shortId", account ? account->shortCode : ""},
              {"pairedWith", pairing ? PairedWith(context, playerId, *pairing) : Json(nullptr)},
              {"hasObtainedFriendsReward", record.hasObtainedFriendsReward}};
}

// Empty text fails, so an upload with an empty language keeps the stored one; 16 characters pass
// the length check and 17 do not.
bool IsLanguage(const std::string& text) {
  return !text.empty() && text.size() <= 16 && RequestFields::IsLettersDigitsOr(text, "-");
}

std::optional<Json> GetPlayfabUserData(FunctionContext& context) {
  return UserData(context, context.CallerId());
}

// Merges the upload into the stored record instead of replacing it: the tutorial flag can only
// turn on and the rating count can only rise, so a late or repeated upload cannot undo progress.
// The friends reward flag is not taken from the upload; ClaimFriendsReward sets it.
std::optional<Json> SetPlayfabUserData(FunctionContext& context) {
  const Json& upload = RequireParameter(context);
  auto record = context.Data().GetRecord(context.CallerId());
  record.hasPlayedTutorial = RequestFields::Flag(upload, "hasPlayedTutorial", false) || record.hasPlayedTutorial;
  if (const Json* rating = RequestFields::Member(upload, "staleInAppRating")) {
    if (!rating->is_number_integer()) throw BackendCallError::Invalid("staleInAppRating", "must be a whole number");
    // A huge unsigned number would wrap to a negative one; it only means "very many".
    std::int64_t value = rating->is_number_unsigned() && rating->get<std::uint64_t>() > 1'000'000
                             ? MAX_STALE_IN_APP_RATING
                             : rating->get<std::int64_t>();
    // With 5 stored, an upload of 3 keeps 5, 8 gives 8 and 5000 gives 1000.
    record.staleInAppRating = std::max(record.staleInAppRating, std::min(value, MAX_STALE_IN_APP_RATING));
  }
  // A malformed language is left out rather than refused: the rest of the record still lands.
  std::string language = RequestFields::Text(upload, "language", 0, ANY_LENGTH, false);
  if (IsLanguage(language)) record.language = language;
  context.Data().SaveRecord(context.CallerId(), record);
  return Json::object();
}

// Pairs the caller with the player whose code was typed. The attempt limit is applied before any
// code is compared or looked up, so wrong guesses fall under it too.
std::optional<Json> RequirePairing(FunctionContext& context) {
  const Json& parameter = RequireParameter(context);
  // The result goes out as the enum's number, so renumbering PairingResultEnum changes what
  // clients receive.
  auto answer = [](PairingResultEnum result, Json data = nullptr) {
    return Json{{"PairingResult", static_cast<int>(result)}, {"PairingData", std::move(data)}};
  };
  // A code of any other length is only unknown.
  std::string callerCode = RequestFields::Text(parameter, "callerShortId", 0, ANY_LENGTH, false);
  std::string mateCode = RequestFields::Text(parameter, "mateShortId", 0, ANY_LENGTH, false);
  const std::string& callerId = context.CallerId();
  if (!context.Data().TryPairingAttempt(callerId, context.Now()))
    throw BackendCallError(BackendErrorCode::PairingAttemptLimitReached,
                           "at most " + std::to_string(context.Config().maxPairingAttempts) + " pairing attempts in " +
                               std::to_string(static_cast<int>(context.Config().pairingAttemptWindow)) +
                               " s; try again later");
  auto caller = context.Data().FindAccount(callerId);
  if (!caller || callerCode != caller->shortCode) return answer(PairingResultEnum::UnknownError);
  // Settled without a lookup: an empty code, one over 16 characters, or the caller's own, which
  // would pair a player with itself.
  if (mateCode.empty() || mateCode.size() > 16 || mateCode == caller->shortCode)
    return answer(PairingResultEnum::UnknownId);
  auto mate = context.Data().FindAccountByShortCode(mateCode);
  if (!mate) return answer(PairingResultEnum::UnknownId);
  std::string mateVersion = ClientVersion(context, mate->id);
  // Stands before the pairing checks, so even two players already paired get VersionMismatch once
  // their versions differ.
  if (ClientVersion(context, callerId) != mateVersion) {
    // The caller may be a stranger who guessed the code: only what its version popup shows.
    return answer(PairingResultEnum::VersionMismatch,
                  Json{{"mateDisplayName", mate->displayName.value_or("")}, {"clientVersion", mateVersion}});
  }
  auto callerPairing = context.Data().PairingOf(callerId);
  auto matePairing = context.Data().PairingOf(mate->id);
  // Asking again for the mate one already has succeeds without storing anything, so a client can
  // repeat a call whose answer was lost.
  if (callerPairing && callerPairing->MateOf(callerId) == mate->id)
    return answer(PairingResultEnum::Success, PairedWith(context, callerId, *callerPairing));
  // The mate's state is reported first: if both are paired elsewhere the answer is
  // MateAlreadyEngaged, and UnknownError is left for the case where only the caller is paired.
  if (matePairing) return answer(PairingResultEnum::MateAlreadyEngaged);
  if (callerPairing) return answer(PairingResultEnum::UnknownError);
  // The owner of the typed code owns the room the caller moves into.
  Pairing pairing{mate->id, callerId};
  // Reached only when neither player has a pairing.
  context.Data().StorePairing(pairing.owner, pairing.guest, context.Now());
  // Friends are read per player, so the link is added in both directions.
  context.Data().AddFriend(callerId, mate->id, context.Now());
  context.Data().AddFriend(mate->id, callerId, context.Now());
  return answer(PairingResultEnum::Success, PairedWith(context, callerId, pairing));
}

// Also serves KickPlayer. The parameter is not read: whichever of the two players calls, it is the
// caller's own pairing that ends.
std::optional<Json> Divorce(FunctionContext& context) {
  context.Data().ClearPairing(context.CallerId());
  return Json::object();
}

std::optional<Json> GetPairingData(FunctionContext& context) {
  auto pairing = context.Data().PairingOf(context.CallerId());
  // No pairing means no answer at all, unlike UserData, which sends a null member.
  if (!pairing) return std::nullopt;
  return PairedWith(context, context.CallerId(), *pairing);
}

std::optional<Json> GetFriends(FunctionContext& context) {
  Json friends = Json::array();
  for (const auto& id : context.Data().Friends(context.CallerId())) {
    auto account = context.Data().FindAccount(id);
    // A friend without an account is skipped, so this list can be shorter than the count used for
    // the friends reward.
    if (!account) continue;
    // An unset name stays null here, where PairedWith sends an empty string.
    Json name = account->displayName ? Json(*account->displayName) : Json(nullptr);
    friends.push_back(Json{{"FriendPlayFabId", id},
                           {"Tags", Json::array({account->shortCode})},
                           {"TitleDisplayName", name},
                           {"Username", nullptr},
                           {"Profile", {{"PlayerId", id}, {"DisplayName", name}}}});
  }
  return friends;
}

// Falls back to the configured friendly id when the catalog lacks the item, so progress can still
// be answered.
std::string RewardItemId(FunctionContext& context) {
  const auto& reward = context.Config().friendsReward;
  auto item = context.Data().CatalogItemByFriendlyId(reward.itemFriendlyId);
  return item ? item->id : reward.itemFriendlyId;
}

std::optional<Json> GetFriendsRewardProgress(FunctionContext& context) {
  const auto& reward = context.Config().friendsReward;
  auto record = context.Data().GetRecord(context.CallerId());
  // currentAmount is not capped: 7 friends with 5 needed answers 7 of 5.
  return Json{{"currentAmount", static_cast<std::int64_t>(context.Data().Friends(context.CallerId()).size())},
              {"amount", reward.amount},
              {"itemId", RewardItemId(context)},
              {"imageUrl", reward.imageUrl},
              {"wasClaimed", record.hasObtainedFriendsReward}};
}

// Pays the friends reward once per player. The friend count comes from the stored list, never from
// the client, and a stored flag blocks a second claim.
std::optional<Json> ClaimFriendsReward(FunctionContext& context) {
  const std::string& player = context.CallerId();
  auto record = context.Data().GetRecord(player);
  if (record.hasObtainedFriendsReward)
    throw BackendCallError(BackendErrorCode::RewardNotClaimable, "the friends reward was already claimed");
  auto friends = static_cast<std::int64_t>(context.Data().Friends(player).size());
  if (friends < context.Config().friendsReward.amount)
    throw BackendCallError(BackendErrorCode::RewardNotClaimable,
                           "the friends reward needs " + std::to_string(context.Config().friendsReward.amount) +
                               " friends, not " + std::to_string(friends));
  auto item = context.Data().CatalogItemByFriendlyId(context.Config().friendsReward.itemFriendlyId);
  // A player who already holds a durable item gets no second one, yet the claim still counts as
  // made.
  if (item && !(item->durable && context.Data().Balance(player, item->id) > 0))
    context.Data().Grant(player, item->id, 1);
  record.hasObtainedFriendsReward = true;
  context.Data().SaveRecord(player, record);
  return Json{{"granted", true}, {"itemId", RewardItemId(context)}};
}

// A grant amount: a whole number from 1 to the per-call cap.
std::int64_t CheckedGrantAmount(const Json& value, const std::string& member, const CurrencyCaps& caps) {
  auto refuse = [&] {
    return BackendCallError(BackendErrorCode::InvalidCurrencyAmount,
                            member + " must be a whole number from 1 to " + std::to_string(caps.maxGrantPerCall));
  };
  if (!value.is_number()) throw refuse();
  double amount = value.get<double>();
  // Working on a double lets 5.0 pass as 5 while 2.5, 0 and -1 are refused. The cap has to be
  // checked before the cast, since casting a double beyond the integer's range is undefined.
  if (std::floor(amount) != amount || amount < 1 || amount > static_cast<double>(caps.maxGrantPerCall)) throw refuse();
  return static_cast<std::int64_t>(amount);
}

// The amount of a currency grant named in the parameter.
std::int64_t GrantAmount(FunctionContext& context, const char* member, const CurrencyCaps& caps) {
  const Json& parameter = RequireParameter(context);
  const Json* found = RequestFields::Member(parameter, member);
  if (!found) throw BackendCallError::Invalid(member, "is required");
  return CheckedGrantAmount(*found, member, caps);
}

// Grants within the per-day cap and the balance ceiling; returns the new balance.
std::int64_t Grant(FunctionContext& context, std::int64_t amount, const char* currency, const CurrencyCaps& caps) {
  // Callers name the currency by its friendly id, but balances and recorded grants use the catalog
  // id.
  auto item = context.Data().CatalogItemByFriendlyId(currency);
  if (!item) throw BackendCallError(BackendErrorCode::ItemNotFound, std::string(currency) + " is not in the catalog");
  const std::string& player = context.CallerId();
  // The window is the 24 hours up to now, not a calendar day. With a cap of 1000 and 900 already
  // granted, 100 more passes and 101 is refused.
  if (context.Data().GrantedSince(player, item->id, context.Now() - DAY) + amount > caps.maxGrantPerDay)
    throw BackendCallError(BackendErrorCode::CurrencyGrantLimitReached,
                           "at most " + std::to_string(caps.maxGrantPerDay) + " a day");
  std::int64_t balance = context.Data().Grant(player, item->id, amount);
  // Recorded so that the daily sum above includes this grant at the next call.
  context.Data().RecordGrant(player, item->id, amount, context.Now());
  return balance;
}

// member names the field in the parameter, currency the friendly id in the catalog. The amount is
// checked before the catalog is consulted.
Json GrantCurrency(FunctionContext& context, const char* member, const char* currency, const CurrencyCaps& caps) {
  return Json{{"balance", Grant(context, GrantAmount(context, member, caps), currency, caps)}};
}

std::optional<Json> AddSoftCurrency(FunctionContext& context) {
  return GrantCurrency(context, "softCurrency", "Soft Currency", context.Config().softCurrency);
}

std::optional<Json> AddHardCurrency(FunctionContext& context) {
  // Checked before the parameter, so with the switch off even a malformed request is answered
  // NotAuthorized.
  if (!context.Config().allowClientHardCurrencyGrant)
    throw BackendCallError(BackendErrorCode::NotAuthorized, "hard currency grants are closed to clients");
  return GrantCurrency(context, "hardCurrency", "Hard Currency", context.Config().hardCurrency);
}

std::optional<Json> GameFinished(FunctionContext& context) {
  // GrantAmount only checks and returns an amount, so this call validates the report and credits
  // nothing.
  GrantAmount(context, "softCurrency", context.Config().softCurrency);
  return Json::object();
}

// The stored chest, credited, its pity count stored and the queue cleared in one transaction, so a
// lost answer or a second call cannot credit it twice. Only soft currency is credited.
std::optional<Json> RedeemPendingReward(FunctionContext& context) {
  const std::string& player = context.CallerId();
  std::optional<RewardData> chest;
  if (auto stored = context.Data().PlayerDataValue(player, REWARD_QUEUE_KEY)) {
    try {
      // Reading into an optional lets the text "null", which a redeemed chest leaves behind, parse
      // as no chest.
      chest = platform::FromJsonText<std::optional<RewardData>>(*stored);
    } catch (const std::exception& error) {
      // Nothing has been written yet, so unreadable text stays stored as it was.
      throw BackendCallError::Invalid(REWARD_QUEUE_KEY, std::string("holds no readable chest: ") + error.what());
    }
  }
  // An absent key and a stored null both end here, so a repeated call gets a null reward rather
  // than an error.
  if (!chest) return Json{{"reward", nullptr}};
  if (!chest->HasAllResults()) throw BackendCallError::Invalid(REWARD_QUEUE_KEY, "the chest must hold four results");
  Json answer{{"reward", platform::ToJson(*chest)}};
  // A chest of no coins has nothing to credit but is still redeemed.
  if (chest->_rewardType == RewardContentType::SoftCurrency && chest->_rewardQuantity > 0) {
    const auto& caps = context.Config().softCurrency;
    // The stored quantity passes the same check as an amount sent by a client; a chest above the
    // per-call cap is refused and stays queued.
    std::int64_t amount = CheckedGrantAmount(Json(chest->_rewardQuantity), "_rewardQuantity", caps);
    answer["balance"] = Grant(context, amount, "Soft Currency", caps);
  }
  // Both writes follow the grant, which throws when the daily cap is reached; the chest then
  // remains queued and can be redeemed later.
  context.Data().StoreRawPlayerData(player, REWARD_PITY_KEY, std::to_string(chest->_newPityProgression), context.Now());
  context.Data().StoreRawPlayerData(player, REWARD_QUEUE_KEY, "null", context.Now());
  return answer;
}

}  // namespace

// The strings are the names clients call, so changing one breaks callers although the code still
// compiles.
void RegisterCloudFunctions(platform::backend::BackendServer& server) {
  server.RegisterFunction("GetPlayfabUserData", GetPlayfabUserData);
  server.RegisterFunction("SetPlayfabUserData", SetPlayfabUserData);
  server.RegisterFunction("RequirePairing", RequirePairing);
  server.RegisterFunction("Divorce", Divorce);
  server.RegisterFunction("KickPlayer", Divorce);
  server.RegisterFunction("GetPairingData", GetPairingData);
  server.RegisterFunction("GetFriends", GetFriends);
  server.RegisterFunction("GetFriendsRewardProgress", GetFriendsRewardProgress);
  server.RegisterFunction("ClaimFriendsReward", ClaimFriendsReward);
  server.RegisterFunction("AddSoftCurrency", AddSoftCurrency);
  server.RegisterFunction("AddHardCurrency", AddHardCurrency);
  server.RegisterFunction("GameFinished", GameFinished);
  server.RegisterFunction("RedeemPendingReward", RedeemPendingReward);
}

}  // namespace cloud
