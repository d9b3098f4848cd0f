#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace platform {

// The localisation table: texts by key for each locale, one locale selected. The table's
// tokens "{name}" are replaced by the values set with SetToken; unknown tokens stay as written.
class Localisation {
 public:
  using Table = std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>>;

  Localisation() = default;
  Localisation(Table tables, std::string selectedLocale);

  // Reads {"defaultLocale": code, "tables": {code: {key: text}}}. An unreadable file is logged
  // and gives an empty table, so every lookup falls back.
  static Localisation FromFile(const std::filesystem::path& file);

  // The current device's table, read from data/localisation.json on first use.
  static Localisation& Current();
  static void SetCurrent(Localisation localisation);

  const std::string& SelectedLocale() const { return selectedLocale_; }
  // Logs an error and keeps the selection when the table has no such locale.
  void SelectLocale(const std::string& code);

  void SetToken(const std::string& name, std::string value);

  // The selected locale's text for the key, else the fallback, else none. A key missing from the
  // selected locale is logged once (a warning naming the key and locale).
  std::optional<std::string> GetTranslation(std::string_view key, const std::optional<std::string>& fallback,
                                            bool replaceTokens = true) const;

 private:
  std::string ReplaceTokens(std::string_view text) const;

  Table tables_;
  std::string selectedLocale_ = "en";
  std::map<std::string, std::string, std::less<>> tokens_;
  mutable std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace platform
