/*
 * Asks the backend client for one key at a time and unwraps the reply to plain text, with nullopt
 * standing for an entry that is absent or lacks the expected form.
 */
#include "progression/BackendRecordAccess.h"

namespace {

using platform::Json;

Json KeysRequest(const std::string& key) {
  Json request = Json::object();
  request["Keys"] = Json::array({key});
  return request;
}

Json WriteRequest(const std::string& key, const std::string& value) {
  Json request = Json::object();
  request["Data"] = Json::object();
  request["Data"][key] = value;
  return request;
}

}  // namespace

namespace BackendRecordAccess {

// The key is taken by value because it is read again after the co_await, when a caller's string
// might be gone.
platform::Task<std::optional<std::string>> ReadPlayerData(std::string key) {
  const Json reply = co_await platform::backend::BackendClient::Current().CallAsync("GetUserData", KeysRequest(key));
  const Json data = reply.value("Data", Json::object());
  if (!data.contains(key) || !data[key].contains("Value")) co_return std::nullopt;
  co_return data[key]["Value"].get<std::string>();
}

platform::Task<std::optional<std::string>> ReadTitleData(std::string key) {
  const Json reply = co_await platform::backend::BackendClient::Current().CallAsync("GetTitleData", KeysRequest(key));
  const Json data = reply.value("Data", Json::object());
  // A title entry is the string itself, where a player entry is an object holding it under Value.
  if (!data.contains(key) || !data[key].is_string()) co_return std::nullopt;
  co_return data[key].get<std::string>();
}

platform::Task<void> WritePlayerData(std::string key, std::string value) {
  co_await platform::backend::BackendClient::Current().CallAsync("UpdateUserData", WriteRequest(key, value));
}

}  // namespace BackendRecordAccess
