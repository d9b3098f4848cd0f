/*
 * Loads text tables per locale from a JSON file, looks keys up in the selected locale and fills in
 * tokens written in braces. A file that cannot be opened or parsed is logged and gives a default
 * object instead of an exception. A missing key goes straight to the caller's fallback; no other
 * locale is tried.
 */
#include "platform/localisation/Localisation.h"

#include <fstream>
#include <sstream>

#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Logger.h"
#include "platform/json/Json.h"

namespace platform {

namespace {

struct LocalisationFile {
  std::string defaultLocale = "en";
  OrderedMap<std::string, OrderedMap<std::string, std::string>> tables;

  template <class V>
  void Members(V& visit) {
    visit("defaultLocale", defaultLocale);
    visit("tables", tables);
  }
};

// The directory macro must expand to a string literal, since it is joined to the file name at
// compile time.
DeviceLocal<Localisation> current([] {
  return std::make_unique<Localisation>(Localisation::FromFile(VANTREL_DATA_DIR "/localisation.json"));
});

}  // namespace

Localisation::Localisation(Table tables, std::string selectedLocale)
    : tables_(std::move(tables)), selectedLocale_(std::move(selectedLocale)) {}

Localisation Localisation::FromFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    LogError("Localisation: cannot read " + file.string() + "; every text falls back");
    return {};
  }
  std::stringstream text;
  text << in.rdbuf();
  try {
    auto read = FromJsonText<LocalisationFile>(text.str());
    Table tables;
    for (const auto& [locale, entries] : read.tables) {
      auto& table = tables[locale];
      // A null text in the file arrives here as an empty string, and so counts as a translation.
      for (const auto& [key, value] : entries) table.emplace(key, value);
    }
    return Localisation(std::move(tables), read.defaultLocale);
  } catch (const JsonError& error) {
    LogError("Localisation: " + file.string() + " is not a valid table (" + error.what() + "); every text falls back");
    return {};
  }
}

Localisation& Localisation::Current() {
  return *current;
}

void Localisation::SetCurrent(Localisation localisation) {
  *current = std::move(localisation);
}

// The code must match a table as given: "de-AT" is not tried as "de". On a miss the former
// selection stays.
void Localisation::SelectLocale(const std::string& code) {
  if (!tables_.contains(code)) {
    LogError("Localisation: no table for locale '" + code + "'; keeping '" + selectedLocale_ + "'");
    return;
  }
  selectedLocale_ = code;
}

void Localisation::SetToken(const std::string& name, std::string value) {
  tokens_[name] = std::move(value);
}

// An entry with empty text still counts as found and hides the fallback. Without an entry or a
// fallback the result is none. Tokens are replaced in fallback texts too.
std::optional<std::string> Localisation::GetTranslation(std::string_view key,
                                                        const std::optional<std::string>& fallback,
                                                        bool replaceTokens) const {
  std::optional<std::string> text = fallback;
  bool found = false;
  if (auto table = tables_.find(selectedLocale_); table != tables_.end()) {
    if (auto entry = table->second.find(key); entry != table->second.end()) {
      text = entry->second;
      found = true;
    }
  }
  // insert reports true only the first time, so a missing key is logged once per locale.
  if (!found && reportedMissing_.insert(selectedLocale_ + "/" + std::string(key)).second)
    LogWarning("Localisation: no text for key '" + std::string(key) + "' in locale '" + selectedLocale_ + "'");
  if (text && replaceTokens) return ReplaceTokens(*text);
  return text;
}

// Works in one pass and does not scan inserted values again, so braces inside a token's value stay
// as text. With name set to "Ann", "Hi {name}!" copies "Hi ", adds "Ann" and resumes at "!". An
// unknown token keeps its braces.
std::string Localisation::ReplaceTokens(std::string_view text) const {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t open = text.find('{', i);
    // The npos test comes first because npos + 1 wraps to 0 and would search from the start.
    std::size_t close = open == std::string_view::npos ? open : text.find('}', open + 1);
    if (close == std::string_view::npos) break;
    out.append(text.substr(i, open - i));
    auto token = tokens_.find(text.substr(open + 1, close - open - 1));
    if (token != tokens_.end()) {
      out += token->second;
    } else {
      out.append(text.substr(open, close - open + 1));
    }
    i = close + 1;
  }
  out.append(text.substr(i));
  return out;
}

}  // namespace platform
