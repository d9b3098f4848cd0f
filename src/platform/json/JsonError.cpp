/*
 * Joins path and reason into the text std::runtime_error keeps, leaving out the ": " separator
 * when the path is empty.
 */
#include "platform/json/JsonError.h"

#include <string>

namespace platform {
namespace {

std::string Message(std::string_view path, std::string_view reason) {
  std::string message;
  if (!path.empty()) {
    message.append(path);
    message += ": ";
  }
  message.append(reason);
  return message;
}

}  // namespace

JsonError::JsonError(std::string_view path, std::string_view reason) : std::runtime_error(Message(path, reason)) {}

}  // namespace platform
