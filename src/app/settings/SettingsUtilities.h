#pragma once

#include <string>
#include <string_view>

// The pages and mail addresses the settings' outside links open; editor values.
struct SettingsLinks {
  std::string privacyPolicyUrl;
  std::string discordUrl;
  std::string supportMailAddress;
  std::string contactMailAddress;
};

// The outside links of the settings screen, also reached from the lobby and the friends screen.
class SettingsUtilities {
 public:
  static constexpr const char* BUG_MAIL_SUBJECT = "Anonymous ID, for debug purposes: ";
  static constexpr const char* RATING_MAIL_SUBJECT = "Contact";

  static void Configure(SettingsLinks links);
  static void OpenPrivacyPolicy();
  static void OpenDiscord();
  // Mails support with the signed-in player's backend id in the subject.
  static void SendBugMail();
  static void SendRatingMail();
  // URL escaping with blanks as "%20": mail clients show a "+" as written.
  static std::string Escape(std::string_view text);

 private:
  static void SendMail(const std::string& address, const std::string& subject);
  static SettingsLinks& Links();
};
