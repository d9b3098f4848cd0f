/*
 * Wraps a command and its parameters into a dynamic link and unwraps received ones. For a received
 * link, CleanUrl takes off the outer link and the scheme, then ExtractDeepLinkData splits the rest
 * at its first question mark. ParseQuery serves both steps, and each pass removes one of the two
 * layers of escaping that BuildLink adds.
 */
#include "online/DeepLinkBuilder.h"

#include <algorithm>
#include <cctype>

#include "platform/os/UrlEscaping.h"

namespace {

std::string Lower(std::string text) {
  // The unsigned char parameter matters: std::tolower is undefined for negative values other than
  // EOF, which a plain char can hold.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

std::string DeepLinkBuilder::BuildLink(const std::string& command, const Parameters& parameters) const {
  std::string inner = _config.UriScheme() + command;
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    inner += i == 0 ? "?" : "&";
    inner += platform::os::UrlEscape(parameters[i].first) + "=" + platform::os::UrlEscape(parameters[i].second);
  }
  // Escaping the whole inner link keeps its own "?" and "&" from being read as parts of the outer
  // query.
  std::string link = _config.DynamicLinkDomain() + "?link=" + platform::os::UrlEscape(_config.FallbackUrl() + inner) +
                     "&apn=" + platform::os::UrlEscape(_config.AndroidPackageName()) +
                     "&isi=" + platform::os::UrlEscape(_config.IosAppStoreId()) +
                     "&ibi=" + platform::os::UrlEscape(_config.IosBundleId());
  if (_config.EnableForcedRedirect()) link += "&efr=1";
  return link;
}

std::string DeepLinkBuilder::CleanUrl(const std::string& url) const {
  std::string text = url;
  // A link without the domain, with an unreadable outer query or with no "link" parameter goes on
  // to the scheme search unchanged.
  if (!_config.DynamicLinkDomain().empty() && text.find(_config.DynamicLinkDomain()) != std::string::npos) {
    const auto mark = text.find('?');
    if (mark != std::string::npos) {
      if (const auto query = ParseQuery(text.substr(mark + 1))) {
        for (const auto& [name, value] : *query) {
          if (name == "link") {
            text = value;
            break;
          }
        }
      }
    }
  }
  const auto scheme = Lower(text).find(Lower(_config.UriScheme()));
  if (scheme != std::string::npos) text = text.substr(scheme + _config.UriScheme().size());
  return text;
}

std::optional<DeepLinkData> DeepLinkBuilder::ExtractDeepLinkData(const std::string& cleanUrl) const {
  DeepLinkData data;
  const auto mark = cleanUrl.find('?');
  // Without a question mark, mark is npos and substr takes the whole text as the command.
  data.Command = cleanUrl.substr(0, mark);
  if (mark == std::string::npos) return data;
  auto parameters = ParseQuery(cleanUrl.substr(mark + 1));
  if (!parameters) return std::nullopt;
  data.Parameters = std::move(*parameters);
  return data;
}

std::optional<DeepLinkBuilder::Parameters> DeepLinkBuilder::ParseQuery(const std::string& query) {
  Parameters parameters;
  std::size_t start = 0;
  while (start <= query.size()) {
    const auto end = std::min(query.find('&', start), query.size());
    const std::string element = query.substr(start, end - start);
    start = end + 1;
    if (element.empty()) {
      if (end == query.size()) break;
      continue;
    }
    // Splitting comes before decoding, so an escaped "&" or "=" stays inside its value; "a=b=c"
    // splits at the first "=" and gives "b=c".
    const auto equals = element.find('=');
    if (equals == std::string::npos) return std::nullopt;
    const std::string name = platform::os::PercentDecode(element.substr(0, equals));
    const std::string value = platform::os::PercentDecode(element.substr(equals + 1));
    auto same = std::find_if(parameters.begin(), parameters.end(),
                             [&](const auto& entry) { return Lower(entry.first) == Lower(name); });
    if (same == parameters.end()) {
      parameters.emplace_back(name, value);
    } else {
      same->second += "," + value;
    }
  }
  return parameters;
}
