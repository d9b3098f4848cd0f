#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform::backend {

// The backend's error codes; each has a code name, an HTTP-like status and a number.
enum class BackendErrorCode {
  NotAuthenticated,
  EntityMismatch,
  NotAuthorized,
  InvalidParams,
  RequestTooLarge,
  AccountNotFound,
  InvalidPlatformCredential,
  ItemNotFound,
  NotForSale,
  InvalidPriceAmounts,
  InsufficientFunds,
  ItemAlreadyOwned,
  InvalidContinuationToken,
  FunctionNotFound,
  InvalidCurrencyAmount,
  CurrencyGrantLimitReached,
  CurrencyBalanceLimit,
  RewardNotClaimable,
  RoomAccessDenied,
  ConnectionError,
  InternalServerError,
  UnknownCall,
  PairingAttemptLimitReached,
  BadHttpRequest,
  TooManyConnections,
};

const char* CodeName(BackendErrorCode code);
// 0 for ConnectionError, which the client raises and no server sends.
int HttpStatus(BackendErrorCode code);
int ErrorNumber(BackendErrorCode code);
std::optional<BackendErrorCode> ParseCodeName(std::string_view name);

// An error reply as the game sees it: the code name, the message and the details by member.
struct BackendError {
  std::string error;
  std::string errorMessage;
  std::map<std::string, std::vector<std::string>> errorDetails;
  int httpStatus = 0;

  // "<code name>: <message>", then a line "<member>: <texts joined by ', '>" per detail in name order.
  std::string Report() const;

  // The error a client reports itself for a code (no details; the code's HTTP status).
  static BackendError Of(BackendErrorCode code, std::string message);
};

// Thrown by a call handler or a cloud function to refuse a call; becomes the error reply.
class BackendCallError : public std::runtime_error {
 public:
  BackendCallError(BackendErrorCode code, std::string message,
                   std::map<std::string, std::vector<std::string>> details = {});
  // A refusal that names one offending member.
  static BackendCallError Invalid(const std::string& member, const std::string& reason);

  BackendErrorCode Code() const { return code_; }
  const std::string& Message() const { return message_; }
  const std::map<std::string, std::vector<std::string>>& Details() const { return details_; }

 private:
  BackendErrorCode code_;
  std::string message_;
  std::map<std::string, std::vector<std::string>> details_;
};

// A failed client call as a task exception: what() is the report.
class BackendException : public std::runtime_error {
 public:
  explicit BackendException(BackendError error);
  const BackendError& Error() const { return error_; }

 private:
  BackendError error_;
};

}  // namespace platform::backend
