/*
 * Serves reads and writes of a player's keyed texts and reads of the title's shared ones. Each
 * handler checks the request's shape first and throws BackendCallError for a bad field, then
 * queries the store and builds the JSON reply. Player data is selected by the call's own playerId,
 * not by an id taken from the body. A write raises the account's data version once and stamps it
 * on each key written, and GetUserData reports that version.
 */
#include "platform/backend/PlayerDataCalls.h"

#include "platform/backend/BackendData.h"
#include "platform/backend/BackendError.h"
#include "platform/backend/BackendTestControls.h"
#include "platform/backend/RequestFields.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Utf8.h"

namespace platform::backend {
namespace {

// Accepts groups of digits joined by single dots. The flag tells whether the last character was a
// digit, so "1.20.3" passes while ".1", "1..2" and "1." fail.
bool IsVersionText(std::string_view text) {
  if (text.empty() || text.size() > 32) return false;
  bool digit = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '.' && digit) {
      digit = false;
    } else {
      return false;
    }
  }
  return digit;
}

// Without Keys the reply holds all the player's data; an empty list asks for no keys and gets an
// empty Data. A key the player does not have is left out, not reported as an error.
Json GetUserData(BackendServices& s, BackendCall& c) {
  c.CheckOwnId();
  std::vector<std::string> keys;
  bool all = true;
  if (const Json* list = RequestFields::Member(c.body, "Keys")) {
    if (!list->is_array() || list->size() > static_cast<std::size_t>(s.config.maxKeysPerPlayer))
      throw BackendCallError::Invalid(
          "Keys", "must be a list of at most " + std::to_string(s.config.maxKeysPerPlayer) + " keys");
    for (const auto& key : *list) {
      // The size is in bytes, so a key with non-ASCII letters reaches the limit before 64
      // characters.
      if (!key.is_string() || key.get_ref<const std::string&>().size() > 64)
        throw BackendCallError::Invalid("Keys", "each key must be a string of at most 64 characters");
      keys.push_back(key.get<std::string>());
    }
    all = false;
  }
  // Comes before the first query. The list is empty both for a request for everything and for an
  // empty Keys.
  s.controls.RefuseIfInjected("GetUserData#key", Json{{"Keys", keys}}, -1);
  BackendStore& store = s.data.Store();
  Json data = Json::object();
  // Entries are stored by key, so one listed twice is read twice but appears once.
  auto add = [&](BackendStore::Query& query) {
    while (query.Next())
      data[query.Text(0)] = Json{{"Value", query.Text(1)},
                                 {"LastUpdated", DateTime::FromUnixSeconds(query.Real(2)).ToIso8601()},
                                 {"Permission", "Private"}};
  };
  if (all) {
    BackendStore::Query query(store, "SELECT key, value, updated FROM player_data WHERE account = ? ORDER BY key");
    query.Args(c.playerId);
    add(query);
  } else {
    for (const auto& key : keys) {
      BackendStore::Query query(store, "SELECT key, value, updated FROM player_data WHERE account = ? AND key = ?");
      query.Args(c.playerId, key);
      add(query);
    }
  }
  BackendStore::Query version(store, "SELECT data_version FROM accounts WHERE id = ?");
  version.Args(c.playerId);
  // An account without a row reports version 0.
  return Json{{"PlayFabId", c.playerId}, {"DataVersion", version.Next() ? version.Int(0) : 0}, {"Data", data}};
}

// The loop checks every key and value before the first write, so a bad last entry cannot leave
// earlier ones stored.
Json UpdateUserData(BackendServices& s, BackendCall& c) {
  const Json* data = RequestFields::Member(c.body, "Data");
  if (!data || !data->is_object()) throw BackendCallError::Invalid("Data", "must be an object of key: text");
  if (data->empty()) throw BackendCallError::Invalid("Data", "must hold at least one key");
  if (data->size() > static_cast<std::size_t>(s.config.maxKeysPerWrite))
    throw BackendCallError::Invalid("Data", "at most " + std::to_string(s.config.maxKeysPerWrite) + " keys per write");
  for (const auto& [key, value] : data->items()) {
    if (key.empty() || key.size() > 64 || !RequestFields::IsLettersDigitsOr(key, "_-."))
      throw BackendCallError::Invalid("Data", "keys are 1 to 64 letters, digits, '_', '-' or '.'");
    if (!value.is_string()) throw BackendCallError::Invalid("Data." + key, "must be text");
    const auto& text = value.get_ref<const std::string&>();
    // Decoded only to prove the text well formed; the original bytes are what gets stored.
    std::u32string codePoints;
    if (!DecodeUtf8(text, codePoints)) throw BackendCallError::Invalid("Data." + key, "must be UTF-8 text");
    // This limit counts UTF-8 bytes, not characters: "é" takes 2.
    if (text.size() > s.config.maxValueBytes)
      throw BackendCallError::Invalid("Data." + key, "at most " + std::to_string(s.config.maxValueBytes) + " bytes");
    // The one key whose value must have a set form; other values may be any UTF-8 text within the
    // size limit.
    if (key == "ClientVersionNumber" && !IsVersionText(text))
      throw BackendCallError::Invalid("Data.ClientVersionNumber",
                                      "must be dotted decimal numbers, at most 32 characters");
  }
  Json keys = Json::array();
  for (const auto& [key, value] : data->items()) keys.push_back(key);
  s.controls.RefuseIfInjected("UpdateUserData#key", Json{{"Keys", keys}}, -1);
  BackendStore& store = s.data.Store();
  // Raising and reading the version in one statement ties the number returned to this write. At
  // version 4, a write of three keys stamps all three with 5 and replies 5.
  BackendStore::Query bump(store,
                           "UPDATE accounts SET data_version = data_version + 1 WHERE id = ? RETURNING data_version");
  bump.Args(c.playerId);
  std::int64_t version = bump.Next() ? bump.Int(0) : 0;
  bump.Run();
  for (const auto& [key, value] : data->items()) {
    // Numbered parameters let the update branch reuse the values bound for the insert, so a held
    // key gets a new value, version and time without a second row.
    BackendStore::Query query(
        store,
        "INSERT INTO player_data (account, key, value, version, updated) VALUES (?1, ?2, ?3, ?4, ?5) "
        "ON CONFLICT(account, key) DO UPDATE SET value = ?3, version = ?4, updated = ?5");
    query.Args(c.playerId, key, value.get<std::string>(), version, c.now);
    query.Run();
  }
  // Counted after the writes because replacing a held key adds no row: with a cap of 10 and 9
  // held, one held key plus one new key gives 10 and passes. When this throws, the statements
  // above have already run.
  BackendStore::Query count(store, "SELECT COUNT(*) FROM player_data WHERE account = ?");
  count.Args(c.playerId);
  if (count.Next() && count.Int(0) > s.config.maxKeysPerPlayer)
    throw BackendCallError::Invalid("Data",
                                    "a player holds at most " + std::to_string(s.config.maxKeysPerPlayer) + " keys");
  return Json{{"DataVersion", version}};
}

// Unlike in GetUserData, an empty Keys list means everything here, the same as no list.
Json GetTitleData(BackendData& records, BackendCall& c) {
  const Json* list = RequestFields::Member(c.body, "Keys");
  if (list && (!list->is_array() || list->size() > 100))
    throw BackendCallError::Invalid("Keys", "must be a list of at most 100 keys");
  if (!list || list->empty()) return Json{{"Data", records.AllTitleData()}};
  Json data = Json::object();
  for (const auto& key : *list) {
    if (!key.is_string() || key.get_ref<const std::string&>().size() > 64)
      throw BackendCallError::Invalid("Keys", "each key must be a string of at most 64 characters");
    // Unknown keys are left out of the reply.
    if (auto value = records.TitleDataValue(key.get<std::string>())) data[key.get<std::string>()] = *value;
  }
  return Json{{"Data", data}};
}

}  // namespace

// The handlers hold the services by reference, so the services must outlive the table. Registering
// again replaces the entries of the same names.
void PlayerDataCalls::Register(BackendCallTable& calls, BackendServices& s) {
  calls["GetUserData"] = {[&s](BackendCall& c) { return GetUserData(s, c); }};
  calls["UpdateUserData"] = {[&s](BackendCall& c) { return UpdateUserData(s, c); }};
  calls["GetTitleData"] = {[&s](BackendCall& c) { return GetTitleData(s.data, c); }};
}

}  // namespace platform::backend
