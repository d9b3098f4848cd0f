/*
 * Handles the caller's language, profile and display name, all kept in the accounts table. The
 * handlers validate text through RequestFields before they touch the store, and each update is
 * bound to the call's playerId. A display name passes further Unicode checks.
 */
#include "platform/backend/ProfileCalls.h"

#include <algorithm>

#include "platform/backend/BackendData.h"
#include "platform/backend/BackendError.h"
#include "platform/backend/RequestFields.h"
#include "platform/backend/UnicodeText.h"
#include "platform/engine/Utf8.h"

namespace platform::backend {
namespace {

Json SetProfileLanguage(BackendData& data, BackendCall& c) {
  c.CheckEntity(c.body);
  std::string language = RequestFields::Text(c.body, "Language", 1, 16);
  if (!RequestFields::IsLettersDigitsOr(language, "-"))
    throw BackendCallError::Invalid("Language", "letters, digits and '-' only");
  // The version goes up on every call, even when the language stays the same: setting "en" twice
  // from version 3 replies 4 and then 5.
  BackendStore::Query query(data.Store(),
                            "UPDATE accounts SET language = ?, language_version = language_version + 1 WHERE id = ? "
                            "RETURNING language_version");
  query.Args(language, c.playerId);
  // Version 0 is the reply when no account row matched.
  std::int64_t version = query.Next() ? query.Int(0) : 0;
  query.Run();
  return Json{{"OperationResult", "Updated"}, {"VersionNumber", version}};
}

Json GetPlayerProfile(BackendData& data, BackendCall& c) {
  c.CheckOwnId();
  auto account = data.FindAccount(c.playerId);
  Json profile{{"PlayerId", c.playerId}};
  // DisplayName is left out, not sent as null, when the account is missing or has no name yet.
  if (account && account->displayName) profile["DisplayName"] = *account->displayName;
  return Json{{"PlayerProfile", profile}};
}

Json UpdateUserTitleDisplayName(BackendData& data, BackendCall& c) {
  // The limit counts code points, so 25 letters "é" fit although they take 50 bytes.
  std::string name = RequestFields::Text(c.body, "DisplayName", 1, 25);
  std::u32string codePoints;
  // The result can be ignored because Text has already refused malformed UTF-8.
  DecodeUtf8(name, codePoints);
  // Other players see the name: nothing in it may hide, reorder or fake the text around it.
  if (std::any_of(codePoints.begin(), codePoints.end(), IsControlOrFormat))
    throw BackendCallError::Invalid("DisplayName", "must not hold control or format characters");
  // Only a name made wholly of white space is refused; spaces around or between other characters
  // stay as sent. The empty name, for which all_of would also be true, was refused by the minimum
  // length.
  if (std::all_of(codePoints.begin(), codePoints.end(), IsWhiteSpace))
    throw BackendCallError::Invalid("DisplayName", "must not be blank");
  BackendStore::Query query(data.Store(), "UPDATE accounts SET display_name = ? WHERE id = ?");
  query.Args(name, c.playerId);
  query.Run();
  return Json{{"DisplayName", name}};
}

}  // namespace

// The lambdas keep a reference to the services, which must therefore live as long as the table.
void ProfileCalls::Register(BackendCallTable& calls, BackendServices& s) {
  calls["SetProfileLanguage"] = {[&s](BackendCall& c) { return SetProfileLanguage(s.data, c); }};
  calls["GetPlayerProfile"] = {[&s](BackendCall& c) { return GetPlayerProfile(s.data, c); }};
  calls["UpdateUserTitleDisplayName"] = {[&s](BackendCall& c) { return UpdateUserTitleDisplayName(s.data, c); }};
}

}  // namespace platform::backend
