/*
 * Declares coroutines that read and write backend records by key, with templates on top that parse
 * the text read into a type.
 */
#pragma once

#include <optional>
#include <string>

#include "platform/backend/BackendClient.h"
#include "platform/engine/Task.h"
#include "platform/json/Json.h"

// Reads and writes whole records by key in the backend's player and title data.
namespace BackendRecordAccess {

platform::Task<std::optional<std::string>> ReadPlayerData(std::string key);
platform::Task<std::optional<std::string>> ReadTitleData(std::string key);
platform::Task<void> WritePlayerData(std::string key, std::string value);

template <class T>
platform::Task<std::optional<T>> ReadPlayerRecord(std::string key) {
  const std::optional<std::string> text = co_await ReadPlayerData(key);
  // An absent record gives nullopt without reaching the parser, so a caller can tell it from a
  // record that holds text.
  if (!text) co_return std::nullopt;
  co_return platform::FromJsonText<T>(*text);
}

template <class T>
platform::Task<std::optional<T>> ReadTitleRecord(std::string key) {
  const std::optional<std::string> text = co_await ReadTitleData(key);
  if (!text) co_return std::nullopt;
  co_return platform::FromJsonText<T>(*text);
}

}  // namespace BackendRecordAccess
