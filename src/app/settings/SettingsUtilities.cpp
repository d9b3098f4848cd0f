/*
 * Opens web pages and mail drafts alike by passing a URL to the platform. Configure fills the one
 * shared set of links and must run first, since until then each address is an empty string. A mail
 * becomes a mailto URL whose subject goes through Escape.
 */
#include "app/settings/SettingsUtilities.h"

#include <utility>

#include "online/PlayFabLogin.h"
#include "platform/engine/Application.h"
#include "platform/engine/Device.h"
#include "platform/os/UrlEscaping.h"

namespace {

void Open(const std::string& url) {
  platform::Device::Current().GetApplication().OpenURL(url);
}

}  // namespace

// The function-local static is built on first use, so Configure may be called from start-up code
// in any order.
SettingsLinks& SettingsUtilities::Links() {
  static SettingsLinks links;
  return links;
}

void SettingsUtilities::Configure(SettingsLinks links) {
  Links() = std::move(links);
}

void SettingsUtilities::OpenPrivacyPolicy() {
  Open(Links().privacyPolicyUrl);
}

void SettingsUtilities::OpenDiscord() {
  Open(Links().discordUrl);
}

void SettingsUtilities::SendBugMail() {
  const std::string playerId = PlayFabLogin::PlayfabId;
  SendMail(Links().supportMailAddress, BUG_MAIL_SUBJECT + playerId);
}

void SettingsUtilities::SendRatingMail() {
  SendMail(Links().contactMailAddress, RATING_MAIL_SUBJECT);
}

// Where UrlEscape gives "a+b", the result is "a%20b".
std::string SettingsUtilities::Escape(std::string_view text) {
  std::string escaped = platform::os::UrlEscape(text);
  std::string result;
  result.reserve(escaped.size());
  for (char c : escaped) {
    if (c == '+')
      result += "%20";
    else
      result += c;
  }
  return result;
}

void SettingsUtilities::SendMail(const std::string& address, const std::string& subject) {
  Open("mailto:" + address + "?subject=" + Escape(subject) + "&body=" + Escape(""));
}
