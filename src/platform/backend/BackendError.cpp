/*
 * Maps each error code to the name, HTTP status and number that clients see, and carries refusals
 * as exceptions. One constant table holds all three values, and both the lookups by code and the
 * parse by name scan it, so the two directions agree. The exception constructors build their
 * what() text from the same names. The table never changes, so lookups may run on several threads
 * at once.
 */
#include "platform/backend/BackendError.h"

#include <array>

namespace platform::backend {
namespace {

// name points to a string literal, so the pointer CodeName hands out stays valid for the whole
// run.
struct CodeInfo {
  BackendErrorCode code;
  const char* name;
  int status;
  int number;
};

// Keep the size equal to the number of rows: one row too many fails to compile, while a size too
// large leaves zeroed rows whose null name ParseCodeName would then compare.
constexpr std::array<CodeInfo, 25> CODES = {{
    {BackendErrorCode::NotAuthenticated, "NotAuthenticated", 401, 1001},
    {BackendErrorCode::EntityMismatch, "EntityMismatch", 403, 1002},
    {BackendErrorCode::NotAuthorized, "NotAuthorized", 403, 1003},
    {BackendErrorCode::InvalidParams, "InvalidParams", 400, 1004},
    {BackendErrorCode::RequestTooLarge, "RequestTooLarge", 413, 1005},
    {BackendErrorCode::AccountNotFound, "AccountNotFound", 404, 1006},
    {BackendErrorCode::InvalidPlatformCredential, "InvalidPlatformCredential", 401, 1007},
    {BackendErrorCode::ItemNotFound, "ItemNotFound", 404, 1008},
    {BackendErrorCode::NotForSale, "NotForSale", 400, 1009},
    {BackendErrorCode::InvalidPriceAmounts, "InvalidPriceAmounts", 400, 1010},
    {BackendErrorCode::InsufficientFunds, "InsufficientFunds", 400, 1011},
    {BackendErrorCode::ItemAlreadyOwned, "ItemAlreadyOwned", 400, 1012},
    {BackendErrorCode::InvalidContinuationToken, "InvalidContinuationToken", 400, 1013},
    {BackendErrorCode::FunctionNotFound, "FunctionNotFound", 404, 1014},
    {BackendErrorCode::InvalidCurrencyAmount, "InvalidCurrencyAmount", 400, 1015},
    {BackendErrorCode::CurrencyGrantLimitReached, "CurrencyGrantLimitReached", 429, 1016},
    {BackendErrorCode::CurrencyBalanceLimit, "CurrencyBalanceLimit", 400, 1017},
    {BackendErrorCode::RewardNotClaimable, "RewardNotClaimable", 400, 1018},
    {BackendErrorCode::RoomAccessDenied, "RoomAccessDenied", 403, 1019},
    {BackendErrorCode::ConnectionError, "ConnectionError", 0, 1020},
    {BackendErrorCode::InternalServerError, "InternalServerError", 500, 1021},
    {BackendErrorCode::UnknownCall, "UnknownCall", 404, 1022},
    {BackendErrorCode::PairingAttemptLimitReached, "PairingAttemptLimitReached", 429, 1023},
    {BackendErrorCode::BadHttpRequest, "BadHttpRequest", 400, 1024},
    {BackendErrorCode::TooManyConnections, "TooManyConnections", 503, 1025},
}};

const CodeInfo& Info(BackendErrorCode code) {
  for (const auto& info : CODES)
    if (info.code == code) return info;
  // A code without a row is reported as InternalServerError, the row at index 20 (number 1021);
  // inserting or moving rows above it means changing this index.
  return CODES[20];
}

}  // namespace

const char* CodeName(BackendErrorCode code) {
  return Info(code).name;
}
int HttpStatus(BackendErrorCode code) {
  return Info(code).status;
}
int ErrorNumber(BackendErrorCode code) {
  return Info(code).number;
}

// The match is exact and case-sensitive, and an unknown name gives none instead of the fallback
// row.
std::optional<BackendErrorCode> ParseCodeName(std::string_view name) {
  for (const auto& info : CODES)
    if (name == info.name) return info.code;
  return std::nullopt;
}

// For example, Invalid("body", "must be text") carried into a BackendError reports "InvalidParams:
// Invalid input parameters", then the line "body: must be text".
std::string BackendError::Report() const {
  std::string report = error + ": " + errorMessage;
  for (const auto& [member, texts] : errorDetails) {
    report += "\n" + member + ": ";
    for (std::size_t i = 0; i < texts.size(); ++i) report += (i ? ", " : "") + texts[i];
  }
  return report;
}

BackendError BackendError::Of(BackendErrorCode code, std::string message) {
  return BackendError{CodeName(code), std::move(message), {}, HttpStatus(code)};
}

// The base class is initialised first, so message is still intact for the what() text before it is
// moved into message_.
BackendCallError::BackendCallError(BackendErrorCode code, std::string message,
                                   std::map<std::string, std::vector<std::string>> details)
    : std::runtime_error(std::string(CodeName(code)) + ": " + message),
      code_(code),
      message_(std::move(message)),
      details_(std::move(details)) {}

BackendCallError BackendCallError::Invalid(const std::string& member, const std::string& reason) {
  return BackendCallError(BackendErrorCode::InvalidParams, "Invalid input parameters", {{member, {reason}}});
}

// Report() must run before the move empties error; the base-before-member order guarantees it.
BackendException::BackendException(BackendError error) : std::runtime_error(error.Report()), error_(std::move(error)) {}

}  // namespace platform::backend
