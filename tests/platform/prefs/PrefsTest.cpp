/*
 * Checks the typed key-value store in memory, on disk and as reached through the current device.
 * The file tests write through one instance and read through a new one on the same path, so a
 * value can only come back by way of the file. Damaged files are planted before the constructor
 * runs, because loading, and moving a bad file aside, happens there. Each setter saves at once, so
 * a failed save shows up in the log right after the call, while the value stays readable in
 * memory.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/engine/Device.h"
#include "platform/prefs/Prefs.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The game's "absent" marker for floats.
constexpr float ABSENT = -3.4028235e38f;

TEST(PrefsMemory, GettersFallBackForAbsentKeysAndOtherTypes) {
  Logger log("test");
  Prefs prefs({}, log);
  EXPECT_EQ(prefs.GetFloat("k"), 0.0f);
  EXPECT_EQ(prefs.GetInt("k", 4), 4);
  EXPECT_EQ(prefs.GetString("k", "none"), "none");
  EXPECT_EQ(prefs.GetFloat("k", ABSENT), ABSENT);
  EXPECT_FALSE(prefs.HasKey("k"));

  prefs.SetFloat("k", 0.5f);
  EXPECT_EQ(prefs.GetFloat("k", ABSENT), 0.5f);
  // A getter does not convert: 0.5 stored as a float is neither an int nor a string, so both calls
  // give their fallback.
  EXPECT_EQ(prefs.GetInt("k", 4), 4);
  EXPECT_EQ(prefs.GetString("k", "none"), "none");

  // Setting a key under another type replaces the old entry, so the float getter falls back from
  // here on.
  prefs.SetInt("k", 7);
  EXPECT_EQ(prefs.GetFloat("k", ABSENT), ABSENT);
  EXPECT_EQ(prefs.GetInt("k"), 7);

  prefs.SetString("k", "Pink");
  EXPECT_EQ(prefs.GetInt("k", -1), -1);
  EXPECT_EQ(prefs.GetString("k"), "Pink");
  EXPECT_TRUE(prefs.HasKey("k"));
}

TEST(PrefsMemory, DeletesKeysAndEverything) {
  Logger log("test");
  Prefs prefs({}, log);
  prefs.SetInt("a", 1);
  prefs.SetInt("b", 2);
  prefs.DeleteKey("a");
  // Deleting a key that is not there is no error, as the log count at the end confirms.
  prefs.DeleteKey("missing");
  EXPECT_FALSE(prefs.HasKey("a"));
  EXPECT_EQ(prefs.GetInt("b"), 2);
  prefs.DeleteAll();
  EXPECT_FALSE(prefs.HasKey("b"));
  EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST(PrefsMemory, RefusesTextThatIsNotUtf8) {
  Logger log("test");
  Prefs prefs({}, log);
  prefs.SetString("name", "Ana");
  // The byte FF cannot occur in UTF-8. The refusal must leave the earlier text in place instead of
  // clearing it.
  prefs.SetString("name", "A\xFF");
  EXPECT_EQ(prefs.GetString("name"), "Ana");
  EXPECT_TRUE(log.Contains(LogType::Error, "refused text for 'name'"));
}

// Gives each test its own temporary folder and removes it with everything inside afterwards, so
// numbered leftovers of one test cannot shift the numbers in another.
class PrefsFile : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs a writable string, and the real
    // folder name is known only after the call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override { fs::remove_all(root_); }

  // In a folder that does not exist yet.
  fs::path File() const { return root_ / "device" / "prefs.json"; }

  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // The unnamed stream is closed at the end of this statement, so the text is in the file before
    // a test opens it.
    std::ofstream(path, std::ios::binary) << text;
  }
  // Returns a set because directory iteration has no fixed order. The folder must exist, or the
  // iterator throws.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(File().parent_path())) names.insert(entry.path().filename());
    return names;
  }

  fs::path root_;
  Logger log_{"test"};
};

TEST_F(PrefsFile, ValuesSurviveIntoTheNextInstance) {
  {
    Prefs prefs(File(), log_);
    prefs.SetFloat("music_volume", 0.25f);
    prefs.SetInt("inverted_shooting", 1);
    prefs.SetString("_PAIRING_HISTORY_", R"({"ABC123":"2026-12-29T06:50:33.0000000Z"})");
    prefs.SetString("last_paired_mate_name", "Zo\xC3\xA9");
    prefs.SetInt("gone", 3);
    prefs.DeleteKey("gone");
  }
  // Entries stand in the order they were first set, not sorted, and the deleted key leaves no
  // trace. The pairing history is itself JSON text, so its quotes appear escaped within the outer
  // string.
  EXPECT_EQ(Read(File()),
            R"({"version":1,"values":{"music_volume":{"type":"float","value":0.25},)"
            R"("inverted_shooting":{"type":"int","value":1},)"
            R"("_PAIRING_HISTORY_":{"type":"string","value":"{\"ABC123\":\"2026-12-29T06:50:33.0000000Z\"}"},)"
            R"("last_paired_mate_name":{"type":"string","value":"Zoé"}}})");
  Prefs again(File(), log_);
  EXPECT_EQ(again.GetFloat("music_volume", ABSENT), 0.25f);
  EXPECT_EQ(again.GetInt("inverted_shooting"), 1);
  EXPECT_EQ(again.GetString("_PAIRING_HISTORY_"), R"({"ABC123":"2026-12-29T06:50:33.0000000Z"})");
  EXPECT_EQ(again.GetString("last_paired_mate_name"), "Zo\xC3\xA9");
  EXPECT_FALSE(again.HasKey("gone"));
  again.DeleteAll();
  // A third instance reads the file while the second is still alive, which shows that DeleteAll
  // has already been saved.
  EXPECT_FALSE(Prefs(File(), log_).HasKey("music_volume"));
  EXPECT_EQ(log_.Count(LogType::Error), 0);
}

TEST_F(PrefsFile, FloatsReadBackBitForBit) {
  const float values[] = {0.1f,
                          1.0f / 3.0f,
                          -0.0f,
                          ABSENT,
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::denorm_min(),
                          7.038531e-26f,  // its shortest text rounds to a double on a float midpoint
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity()};
  {
    Prefs prefs(File(), log_);
    for (std::size_t i = 0; i < std::size(values); ++i) prefs.SetFloat(std::to_string(i), values[i]);
    // NaN is kept out of the array because only its being NaN is checked, not its bits. JSON has
    // no number for NaN or infinity, yet both must survive the file.
    prefs.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  }
  Prefs again(File(), log_);
  for (std::size_t i = 0; i < std::size(values); ++i) {
    SCOPED_TRACE(values[i]);
    // Comparing bits tells -0.0 from 0.0, which == would not. The fallback 1.0 is not among the
    // values, so a lost key fails as well.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(again.GetFloat(std::to_string(i), 1.0f)),
              std::bit_cast<std::uint32_t>(values[i]));
  }
  EXPECT_TRUE(std::isnan(again.GetFloat("nan")));
  EXPECT_EQ(again.GetFloat("absent", ABSENT), ABSENT);
}

TEST_F(PrefsFile, CorruptFilesAreMovedAsideWithoutOverwritingEarlierOnes) {
  Write(File(), "{\"version\":1,");
  {
    Prefs prefs(File(), log_);
    EXPECT_FALSE(prefs.HasKey("version"));
    EXPECT_TRUE(log_.Contains(LogType::Error, File().string()));
    EXPECT_TRUE(log_.Contains(LogType::Error, "parse error"));
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_EQ(Read(File().string() + ".corrupt-1"), "{\"version\":1,");
    // The bad file has been moved away, so this save creates a new one at the normal path.
    prefs.SetInt("fresh", 1);
  }
  EXPECT_EQ(Prefs(File(), log_).GetInt("fresh"), 1);

  // Damages the file a second time. The new copy must take the next free number, 2, and leave the
  // first copy as it was.
  Write(File(), "second");
  Prefs prefs(File(), log_);
  EXPECT_FALSE(prefs.HasKey("fresh"));
  EXPECT_EQ(Read(File().string() + ".corrupt-1"), "{\"version\":1,");
  EXPECT_EQ(Read(File().string() + ".corrupt-2"), "second");
  EXPECT_TRUE(log_.Contains(LogType::Error, "moved aside to '" + File().string() + ".corrupt-2'"));
}

TEST_F(PrefsFile, AnUnreadableFileIsMovedAside) {
  // A folder at the file's own path exists but cannot be read as a file, which makes the read fail
  // without relying on permissions.
  fs::create_directories(File());
  Prefs prefs(File(), log_);
  EXPECT_TRUE(log_.Contains(LogType::Error, "read '" + File().string() + "'"));
  EXPECT_TRUE(fs::is_directory(File().string() + ".corrupt-1"));
  prefs.SetInt("k", 2);
  EXPECT_EQ(Prefs(File(), log_).GetInt("k"), 2);
}

// One malformed settings file and the part of the log message it must cause. The reason begins
// with the path to the faulty value, except where the root itself is wrong.
struct ShapeCase {
  const char* text;
  const char* reason;
};

// GoogleTest finds this by argument-dependent lookup and shows the JSON text in its messages
// instead of the struct's raw bytes.
void PrintTo(const ShapeCase& c, std::ostream* out) {
  *out << c.text;
}

class PrefsFileShapes : public PrefsFile, public testing::WithParamInterface<ShapeCase> {};

TEST_P(PrefsFileShapes, AWrongShapeIsLoggedAndMovedAside) {
  Write(File(), GetParam().text);
  Prefs prefs(File(), log_);
  EXPECT_FALSE(prefs.HasKey("k"));
  EXPECT_TRUE(log_.Contains(LogType::Error, GetParam().reason)) << log_.Entries().back().message;
  EXPECT_EQ(Read(File().string() + ".corrupt-1"), GetParam().text);
}

// Each text is valid JSON with one fault in its shape. The int case uses 2147483648, one more than
// a 32-bit signed int can hold.
INSTANTIATE_TEST_SUITE_P(
    Prefs, PrefsFileShapes,
    testing::Values(ShapeCase{"[]", "(expected object, got array)"},
                    ShapeCase{R"({"values":{}})", "(version: missing)"},
                    ShapeCase{R"({"version":2,"values":{}})", "(version: unknown version 2)"},
                    ShapeCase{R"({"version":1,"values":[]})", "(values: expected object, got array)"},
                    ShapeCase{R"({"version":1,"values":{"k":{"type":"float","value":"0.5"}}})",
                              "(values.k.value: expected number, got string)"},
                    ShapeCase{R"({"version":1,"values":{"k":{"type":"int","value":2147483648}}})",
                              "(values.k.value: number 2147483648 out of range)"},
                    ShapeCase{R"({"version":1,"values":{"k":{"type":"string","value":1}}})",
                              "(values.k.value: expected string, got number)"},
                    ShapeCase{R"({"version":1,"values":{"k":{"type":"bool","value":true}}})",
                              "(values.k.type: unknown type 'bool')"},
                    ShapeCase{R"({"version":1,"values":{"k":{"type":"int"}}})", "(values.k.value: missing)"}));

TEST_F(PrefsFile, AFailedWriteIsLoggedAndTheValueKeptForTheSession) {
  // A plain file takes the name of the parent folder, so nothing can be created beneath it and
  // every save fails.
  Write(root_ / "device", "a file where the folder should be");
  Prefs prefs(File(), log_);
  prefs.SetFloat("fx_volume", 0.75f);
  EXPECT_EQ(prefs.GetFloat("fx_volume"), 0.75f);
  EXPECT_TRUE(log_.Contains(LogType::Error, "could not save '" + File().string() + "' after setting 'fx_volume'"));
  EXPECT_TRUE(log_.Contains(LogType::Error, "Not a directory"));
}

TEST_F(PrefsFile, ACorruptFileThatCannotBeMovedAsideIsNeverWrittenOver) {
  // Long enough that the moved-aside name exceeds the file system's name limit.
  const fs::path file = root_ / std::string(250, 'p');
  // The name's 250 letters fit the usual limit of 255 bytes, but the 10 characters of ".corrupt-1"
  // bring it to 260, so the rename fails.
  Write(file, "corrupt");
  Prefs prefs(file, log_);
  EXPECT_TRUE(log_.Contains(LogType::Error, "could not be moved aside"));
  prefs.SetInt("k", 1);
  EXPECT_EQ(prefs.GetInt("k"), 1);
  EXPECT_TRUE(log_.Contains(LogType::Error, "after setting 'k': the unusable settings file could not be moved aside"));
  // Saving is refused as long as the bad file sits at the path, so its content stays available and
  // the new value lives in memory only.
  EXPECT_EQ(Read(file), "corrupt");
}

TEST_F(PrefsFile, LeavesNoTemporaryFileBehind) {
  Write(File().string() + ".tmp", "left by a crash");
  Prefs prefs(File(), log_);
  prefs.SetInt("a", 1);
  prefs.SetString("b", "x");
  prefs.DeleteKey("a");
  // Checked while the store is still alive: every save has finished and the old temporary file is
  // gone too.
  EXPECT_EQ(Names(), std::set<std::string>{"prefs.json"});
  EXPECT_EQ(log_.Count(LogType::Error), 0);
}

TEST_F(PrefsFile, EachDeviceHasItsOwnStoreInItsDataFolder) {
  Device a(DeviceConfig{.name = "A", .dataFolder = root_ / "device"});
  Device b(DeviceConfig{.name = "B"});
  {
    Device::Scope scope(a);
    Prefs::Current().SetInt("inverted_shooting", 1);
    // Repeated calls within one device must give the same store, not a fresh one each time.
    EXPECT_EQ(&Prefs::Current(), &Prefs::Current());
  }
  {
    Device::Scope scope(b);
    EXPECT_FALSE(Prefs::Current().HasKey("inverted_shooting"));
  }
  // A different device with A's data folder sees A's value, so the folder decides what is shared,
  // not the device's name.
  Device again(DeviceConfig{.name = "A again", .dataFolder = root_ / "device"});
  Device::Scope scope(again);
  EXPECT_EQ(Prefs::Current().GetInt("inverted_shooting"), 1);
  EXPECT_EQ(Names(), std::set<std::string>{"prefs.json"});
}

TEST(PrefsDevice, OutsideAnyDeviceTheStoreFailsLoudly) {
  EXPECT_THROW(Prefs::Current(), std::logic_error);
}

}  // namespace
}  // namespace platform
