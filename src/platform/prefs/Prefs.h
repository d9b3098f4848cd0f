#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

#include "platform/engine/Logger.h"
#include "platform/json/OrderedMap.h"

namespace platform {

// A device's local settings store: float, int and text values by key. Every write persists at once.
// File: {"version":1,"values":{"<key>":{"type":"float"|"int"|"string","value":<value>}}}, keys in
// first-write order; a non-finite float is stored as "NaN", "Infinity" or "-Infinity".
class Prefs {
 public:
  // The current device's store, kept in "prefs.json" of its data folder (in memory without one);
  // loaded on first use.
  static Prefs& Current();

  // An empty path keeps the values in memory only. Otherwise loads the file; a corrupt or unreadable
  // one is logged as an error, moved aside to "<name>.corrupt-N", and the store starts empty.
  explicit Prefs(std::filesystem::path file, Logger& log);
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  // Each getter gives the fallback when the key is absent or was written with another type.
  float GetFloat(const std::string& key, float fallback = 0) const;
  int GetInt(const std::string& key, int fallback = 0) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  bool HasKey(const std::string& key) const;

  // Each write replaces the key's value and type and saves the store; a failed save is logged as an
  // error and the value is kept for this session. A float reads back bit for bit (a NaN as a NaN).
  void SetFloat(const std::string& key, float value);
  void SetInt(const std::string& key, int value);
  // Refuses (logging an error) text that is not UTF-8, which the file could not hold.
  void SetString(const std::string& key, std::string value);
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // Replaces every value with another store's, in its order, and saves: the same phone's storage seen
  // by a new process.
  void CopyFrom(const Prefs& other);

 private:
  using Value = std::variant<float, int, std::string>;

  void Set(const std::string& key, Value value);
  void Load();
  void SetAside(std::string_view reason);
  void Save(std::string_view change);

  std::filesystem::path file_;
  Logger& log_;
  OrderedMap<std::string, Value> values_;
  // Why the file must not be written over: a corrupt file that could not be moved aside.
  std::string keepFileReason_;
};

}  // namespace platform
