#pragma once

#include <string>
#include <string_view>

namespace platform::os {

// Escapes a UTF-8 text for a URL: letters, digits, "-", "_", ".", "~" are kept, a space becomes
// "+", every other byte becomes "%XX" in upper-case hex.
std::string UrlEscape(std::string_view text);

// Decodes "%XX" sequences (either case) and "+" as a space; an invalid sequence is kept as written.
std::string PercentDecode(std::string_view text);

// "mailto:" + address + "?subject=" + subject + "&body=" + body, the address, subject and body each
// escaped as UrlEscape does but with a space as "%20" (mail clients show a "+" as written) and "@"
// kept in the address.
std::string MailToLink(std::string_view address, std::string_view subject, std::string_view body);

}  // namespace platform::os
