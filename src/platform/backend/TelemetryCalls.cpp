/*
 * Handles the client's event writes and push-token registration. Both event calls share one
 * routine, whose flag picks the event stream or the telemetry store. Each event gets a fresh id,
 * and the reply returns the ids in the order the events came, so a caller can match them by index.
 */
#include "platform/backend/TelemetryCalls.h"

#include "platform/backend/BackendData.h"
#include "platform/backend/BackendError.h"
#include "platform/backend/BackendIds.h"
#include "platform/backend/BackendServer.h"
#include "platform/backend/RequestFields.h"
#include "platform/engine/DateTime.h"
#include "platform/net/Hmac.h"

namespace platform::backend {
namespace {

Json WriteEvents(BackendServices& s, BackendCall& c, bool eventStream) {
  const Json* events = RequestFields::Member(c.body, "Events");
  if (!events || !events->is_array() || events->empty() || events->size() > 200)
    throw BackendCallError::Invalid("Events", "must be a list of 1 to 200 events");
  // This pass covers the whole batch before the next loop stores anything: a non-object in last
  // place stops the call with no event written.
  for (const auto& event : *events) {
    if (!event.is_object()) throw BackendCallError::Invalid("Events", "each event must be an object");
    c.CheckEntity(event);
  }
  Json ids = Json::array();
  for (const auto& event : *events) {
    if (RequestFields::Text(event, "EventNamespace", 1, 64) != "custom")
      throw BackendCallError::Invalid("EventNamespace", "must be \"custom\"");
    std::string name = RequestFields::Text(event, "Name", 1, 64);
    if (!RequestFields::IsLettersDigitsOr(name, "_"))
      throw BackendCallError::Invalid("Name", "letters, digits and '_' only");
    std::string payload = RequestFields::Text(event, "PayloadJSON", 0, 8192, false);
    if (payload.empty()) payload = "{}";
    // Parsing with exceptions off yields a discarded value for bad JSON, so malformed text gets
    // the same error as valid JSON that is no object, such as [] or 3.
    Json parsed = Json::parse(payload, nullptr, false);
    // size() counts bytes, not characters: 3000 characters of three bytes each make 9000 and are
    // refused.
    if (payload.size() > 8192 || parsed.is_discarded() || !parsed.is_object())
      throw BackendCallError::Invalid("PayloadJSON", "must be a JSON object of at most 8 KiB");
    std::string stamp = RequestFields::Text(event, "OriginalTimestamp", 1, 64);
    if (!DateTime::ParseIso8601(stamp))
      throw BackendCallError::Invalid("OriginalTimestamp", "must be an ISO 8601 time");
    std::string id = s.ids.RandomHex(16);
    // Only telemetry keeps the client's own timestamp, as the text it sent; a stream event must
    // also carry a valid one but is stored with the server's time alone.
    if (eventStream) {
      s.data.AddStreamEvent(id, c.playerId, "event", name, payload, c.now);
    } else {
      s.data.AddTelemetry(id, c.playerId, name, payload, stamp, c.now);
    }
    ids.push_back(id);
  }
  return Json{{"AssignedEventIds", ids}};
}

Json RegisterPushToken(BackendServices& s, BackendCall& c) {
  std::string token = RequestFields::Text(c.body, "DeviceToken", 1, 4096);
  bool confirm = RequestFields::Flag(c.body, "SendPushNotificationConfirmation", false);
  std::string message = RequestFields::Text(c.body, "ConfirmationMessage", 0, 256, false);
  s.data.SetPushToken(c.playerId, token, c.now);
  s.log.Info("BackendServer : push token " + net::Shorten(token) + " registered for " + c.playerId);
  // The token is stored by now, so registration succeeds even when no confirmation is asked for or
  // no sender is set.
  if (confirm && s.options.pushSender) s.options.pushSender(token, message);
  return Json::object();
}

}  // namespace

// The handlers hold the services by reference, so the services must outlive the call table.
void TelemetryCalls::Register(BackendCallTable& calls, BackendServices& s) {
  calls["WriteTelemetryEvents"] = {[&s](BackendCall& c) { return WriteEvents(s, c, false); }};
  calls["WriteEvents"] = {[&s](BackendCall& c) { return WriteEvents(s, c, true); }};
  calls["AndroidDevicePushNotificationRegistration"] = {[&s](BackendCall& c) { return RegisterPushToken(s, c); }};
}

}  // namespace platform::backend
