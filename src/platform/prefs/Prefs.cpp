/*
 * Keeps typed values in memory and mirrors them to a JSON file after each change. The constructor
 * loads the file once, and the getters then read only values_. The setters go through Set, which
 * stores the value and calls Save, and Save rewrites the whole file through ReplaceFileDurably. A
 * file that Load cannot use goes to SetAside, whose outcome decides whether Save may write at all.
 */
#include "platform/prefs/Prefs.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/engine/Device.h"
#include "platform/json/Json.h"
#include "platform/prefs/DurableFile.h"

namespace platform {
namespace {

constexpr int FORMAT_VERSION = 1;

DeviceLocal<Prefs> store([] {
  Device& device = Device::Current();
  const auto& folder = device.Config().dataFolder;
  return std::make_unique<Prefs>(folder.empty() ? std::filesystem::path() : folder / "prefs.json", device.GetLog());
});

// The type is stored beside the value because a bare JSON number does not tell whether SetInt or
// SetFloat wrote it.
struct StoredValue {
  std::string type;
  Json value;

  template <class V>
  void Members(V& v) {
    v("type", type);
    v("value", value);
  }
};

struct StoredFile {
  // Optional so that Load can tell a missing version from an unknown one.
  std::optional<std::int32_t> version;
  OrderedMap<std::string, StoredValue> values;

  template <class V>
  void Members(V& v) {
    v("version", version);
    v("values", values);
  }
};

template <class T>
T Decode(const Json& json, const JsonPath& path) {
  T value{};
  JsonReader::Read(json, value, path);
  return value;
}

// JSON has no numbers for these.
constexpr std::pair<float, std::string_view> NON_FINITE_FLOATS[] = {
    {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    {std::numeric_limits<float>::infinity(), "Infinity"},
    {-std::numeric_limits<float>::infinity(), "-Infinity"}};

StoredValue Encode(float value) {
  for (const auto& [special, name] : NON_FINITE_FLOATS) {
    // NaN never equals itself, so it needs the isnan test; the infinities match by plain
    // comparison.
    if (value == special || (std::isnan(value) && std::isnan(special))) return {"float", Json(name)};
  }
  return {"float", ToJson(value)};
}

StoredValue Encode(int value) {
  return {"int", Json(value)};
}

StoredValue Encode(const std::string& value) {
  return {"string", Json(value)};
}

float DecodeFloat(const Json& json, const JsonPath& path) {
  for (const auto& [special, name] : NON_FINITE_FLOATS) {
    if (json.is_string() && json.get_ref<const std::string&>() == name) return special;
  }
  return Decode<float>(json, path);
}

}  // namespace

Prefs& Prefs::Current() {
  return store.Get();
}

Prefs::Prefs(std::filesystem::path file, Logger& log) : file_(std::move(file)), log_(log) {
  if (!file_.empty()) Load();
}

// Stored types are not converted: after SetInt("n", 3), GetFloat("n", 1.5f) gives 1.5. GetInt and
// GetString work the same way.
float Prefs::GetFloat(const std::string& key, float fallback) const {
  const Value* value = values_.Find(key);
  const float* stored = value ? std::get_if<float>(value) : nullptr;
  return stored ? *stored : fallback;
}

int Prefs::GetInt(const std::string& key, int fallback) const {
  const Value* value = values_.Find(key);
  const int* stored = value ? std::get_if<int>(value) : nullptr;
  return stored ? *stored : fallback;
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) const {
  const Value* value = values_.Find(key);
  const std::string* stored = value ? std::get_if<std::string>(value) : nullptr;
  return stored ? *stored : fallback;
}

bool Prefs::HasKey(const std::string& key) const {
  return values_.Contains(key);
}

void Prefs::SetFloat(const std::string& key, float value) {
  Set(key, value);
}

void Prefs::SetInt(const std::string& key, int value) {
  Set(key, value);
}

void Prefs::SetString(const std::string& key, std::string value) {
  try {
    // Run only for the exception it throws on text that JSON cannot hold. The check comes before
    // Set, so the old value stays, and Save handles only std::system_error.
    ToJsonText(Json(value));
  } catch (const JsonError& error) {
    log_.Error("Prefs: refused text for '" + key + "': " + error.what());
    return;
  }
  Set(key, std::move(value));
}

void Prefs::DeleteKey(const std::string& key) {
  // Deleting an absent key changes nothing and so writes nothing.
  if (values_.Erase(key)) Save("deleting '" + key + "'");
}

void Prefs::DeleteAll() {
  values_.Clear();
  Save("deleting all keys");
}

void Prefs::CopyFrom(const Prefs& other) {
  if (&other == this) return;
  // Only the values are taken over; this store keeps its own file, log and keepFileReason_.
  values_ = other.values_;
  Save("copying another store");
}

void Prefs::Set(const std::string& key, Value value) {
  values_[key] = std::move(value);
  Save("setting '" + key + "'");
}

void Prefs::Load() {
  // Filled apart from values_, so an error at a late entry leaves the store empty instead of half
  // loaded.
  OrderedMap<std::string, Value> loaded;
  try {
    std::optional<std::string> text = ReadWholeFile(file_);
    // Having no file yet is normal: the store starts empty and nothing is logged.
    if (!text) return;
    auto stored = FromJsonText<StoredFile>(*text);
    // An empty optional differs from any number, so a missing version is caught here as well.
    if (stored.version != FORMAT_VERSION) {
      throw JsonError("version", stored.version ? "unknown version " + std::to_string(*stored.version) : "missing");
    }
    const JsonPath root;
    const JsonPath values = JsonPath::Member(root, "values");
    for (const auto& [key, entry] : stored.values) {
      const JsonPath entryPath = JsonPath::Member(values, key);
      const JsonPath valuePath = JsonPath::Member(entryPath, "value");
      if (entry.value.is_null()) throw JsonError(valuePath.ToString(), "missing");
      if (entry.type == "float") {
        loaded[key] = DecodeFloat(entry.value, valuePath);
      } else if (entry.type == "int") {
        loaded[key] = Decode<int>(entry.value, valuePath);
      } else if (entry.type == "string") {
        loaded[key] = Decode<std::string>(entry.value, valuePath);
      } else {
        throw JsonError(JsonPath::Member(entryPath, "type").ToString(), "unknown type '" + entry.type + "'");
      }
    }
  } catch (const JsonError& error) {
    SetAside(error.what());
    return;
  } catch (const std::system_error& error) {
    SetAside(error.what());
    return;
  }
  values_ = std::move(loaded);
}

void Prefs::SetAside(std::string_view reason) {
  std::string message = "Prefs: settings file '" + file_.string() + "' is unusable (" + std::string(reason) + ")";
  try {
    message += "; moved aside to '" + MoveAside(file_, "corrupt").string() + "'";
  } catch (const std::system_error& error) {
    // A non-empty reason makes every later Save stop before it writes, which preserves the file
    // that could not be moved.
    keepFileReason_ = "the unusable settings file could not be moved aside (" + std::string(error.what()) + ")";
    message += "; " + keepFileReason_ + ", so nothing is saved this session";
  }
  log_.Error(message + "; starting with no settings");
}

void Prefs::Save(std::string_view change) {
  if (file_.empty()) return;
  std::string failure = keepFileReason_;
  if (failure.empty()) {
    StoredFile stored{FORMAT_VERSION, {}};
    for (const auto& [key, value] : values_) {
      // The visit picks the Encode overload by the type held, so each value is written with its
      // own type tag.
      stored.values[key] = std::visit([](const auto& v) { return Encode(v); }, value);
    }
    try {
      ReplaceFileDurably(file_, ToJsonText(stored));
      return;
    } catch (const std::system_error& error) {
      failure = error.what();
    }
  }
  // The change is not rolled back. Since Save writes the full store, the next save that succeeds
  // also brings this change to disk.
  log_.Error("Prefs: could not save '" + file_.string() + "' after " + std::string(change) + ": " + failure +
             "; the change holds for this session only");
}

}  // namespace platform
