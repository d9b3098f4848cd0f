/*
 * Checks how QyrAnalytics passes events on to its registered providers, using a provider that
 * writes one text line per event into a vector owned by the test's fixture. A test registers
 * providers on the current device, fires static QyrAnalytics calls and compares the whole journal,
 * so order, repeats and absent events all show. Failures are seen through the device's log. Timers
 * depend on the frames that the fixture steps.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/analytics/QyrAnalytics.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/Logger.h"

namespace {

using platform::LogType;

// Writes each event it receives as one line into a journal shared by every recorder of a test.
class JournalProvider : public IAnalyticsProvider {
 public:
  // The journal is held by reference, so the vector must outlive the provider's last event. With
  // fails set, the provider throws on each event and writes nothing.
  JournalProvider(std::string name, std::vector<std::string>& journal, bool fails = false)
      : name_(std::move(name)), journal_(journal), fails_(fails) {}

  void SendScreenEvent(const std::string& screen) override { Note("screen " + screen); }
  void SendButtonEvent(const std::string& button) override { Note("button " + button); }
  void SendTutoEvent(const std::string& eventName) override { Note("tuto " + eventName); }
  void SendGarageEvent(const std::string& e, const std::string& car) override { Note("garage " + e + " " + car); }
  void SendMissionEvent(const std::string& e, int level, const std::string& m) override {
    Note("mission " + e + " " + std::to_string(level) + " " + m);
  }
  void SendSettingsEvent(const std::string& e, const std::string& s, const AnalyticsValue& v) override {
    Note("settings " + e + " " + s + " " + AnalyticsValueText(v));
  }
  void SendErrorEvent(const std::string& error) override { Note("error " + error); }
  void SendGameEvent(const std::string& e, const std::optional<AnalyticsParameters>& p) override {
    // Absent parameters and an empty set both give 0 here, so the journal can't tell them apart.
    Note("game " + e + " " + std::to_string(p ? p->size() : 0));
  }
  void SendLoadingEvent(const std::string& step) override { Note("loading " + step); }
  void SendDurationEvent(const std::string& param, float duration) override {
    // Turns seconds into whole milliseconds. Adding 0.5 before the cast rounds to nearest for
    // non-negative durations: 0.25 s gives 250.5, cut to 250.
    Note("duration " + param + " " + std::to_string(static_cast<int>(duration * 1000 + 0.5f)));
  }
  void SendNumberEvent(const std::string& e, const std::string&, float) override { Note("number " + e); }
  void SendStringEvent(const std::string& e, const std::string&, const std::string&) override { Note("string " + e); }
  void SendDefeat(const std::string& e, const std::string& g, int, int, float) override {
    Note("defeat " + e + " " + g);
  }
  void SendHighScore(const std::string& e, const std::string& g, int, int) override {
    Note("highscore " + e + " " + g);
  }
  void DamageTaken(const std::string& g, const std::string&, const std::string&, const std::string&,
                   const std::string& source, float) override {
    Note("damage " + g + " " + source);
  }
  // Of the four qualities only the last reaches the journal line, so a test should pass four
  // different values to notice a swapped order.
  void SendRewardResultEvent(const std::string& e, RewardContentType type, RewardQuality, RewardQuality, RewardQuality,
                             RewardQuality fourth, int quantity) override {
    Note("reward " + e + " " + platform::EnumToString(type) + " " + platform::EnumToString(fourth) + " " +
         std::to_string(quantity));
  }

 private:
  // The throw comes before the push, so a failing provider leaves no trace in the journal.
  void Note(const std::string& line) {
    if (fails_) throw std::runtime_error("not signed in");
    journal_.push_back(name_ + ": " + line);
  }

  std::string name_;
  std::vector<std::string>& journal_;
  bool fails_;
};

// Base classes are built before members, so device already exists when log binds to it.
struct AnalyticsFixture : platform::testing::DeviceFixture {
  std::vector<std::string> journal;
  platform::Logger& log = device.GetLog();
};

// A throwing provider must not stop the ones after it. The first provider throws and costs one
// warning, yet the second and third still get the event.
TEST(QyrAnalyticsTest, EachEventReachesEveryProviderInOrderAndAFailingOneCostsAWarning) {
  AnalyticsFixture f;
  QyrAnalytics::AddProvider(std::make_shared<JournalProvider>("first", f.journal, /*fails=*/true));
  QyrAnalytics::AddProvider(std::make_shared<JournalProvider>("second", f.journal));
  auto third = std::make_shared<JournalProvider>("third", f.journal);
  QyrAnalytics::AddProvider(third);
  // Adding the same object again is not filtered out: it is listed twice and so receives each
  // event twice, as the repeated journal line shows.
  QyrAnalytics::AddProvider(third);

  QyrAnalytics::ScreenEvent("Pause");
  EXPECT_EQ(f.journal,
            (std::vector<std::string>{"second: screen Pause", "third: screen Pause", "third: screen Pause"}));
  EXPECT_EQ(f.log.Count(LogType::Warning), 1);
  EXPECT_TRUE(f.log.Contains(LogType::Warning, "runtime_error: not signed in"));

  QyrAnalytics::GameEvent("Start");
  // The warning carries the event's name as well as the exception's text.
  EXPECT_TRUE(f.log.Contains(LogType::Warning, "Error sending Start event: not signed in"));
}

TEST(QyrAnalyticsTest, FixedEventNamesOfTheRewardDefeatAndHighScoreFamilies) {
  AnalyticsFixture f;
  QyrAnalytics::AddProvider(std::make_shared<JournalProvider>("p", f.journal));
  QyrAnalytics::RewardResultEvent(RewardContentType::Sticker, RewardQuality::Common, RewardQuality::Rare,
                                  RewardQuality::Epic, RewardQuality::Legendary, 3);
  // No event name is passed for these calls; the SCREEN_ names and Result in the expected lines
  // come from QyrAnalytics itself.
  QyrAnalytics::DefeatEvent("ABC234", 4, 100, 12.5f);
  QyrAnalytics::HighScoreEvent("ABC234", 4, 100);
  EXPECT_EQ(f.journal,
            (std::vector<std::string>{"p: reward Result Sticker Legendary 3", "p: defeat SCREEN_Defeat ABC234",
                                      "p: highscore SCREEN_HighScore ABC234"}));
}

TEST(QyrAnalyticsTest, TimersMeasureUnscaledTimeFromOneStartUntilCleared) {
  AnalyticsFixture f;
  QyrAnalytics::AddProvider(std::make_shared<JournalProvider>("p", f.journal));
  // With the time scale at 0 scaled time stands still, so the durations below can only come from
  // unscaled time.
  f.device.GetTime().SetTimeScale(0);
  // This frame runs before the timer starts and must not count: the first result is 250, not 350.
  f.Frame(0.1);
  QyrAnalytics::StartTimer("run");
  f.Frame(0.25);
  QyrAnalytics::SubmitTimer("run");
  f.Frame(0.25);
  // Submitting neither stops nor restarts the timer, so this one reports 0.25 + 0.25 s, or 500 ms,
  // from the single start.
  QyrAnalytics::SubmitTimer("run");
  QyrAnalytics::ClearTimer("run");
  // After ClearTimer a submit sends nothing, and the same holds for a name that was never started.
  QyrAnalytics::SubmitTimer("run");
  QyrAnalytics::SubmitTimer("never started");
  EXPECT_EQ(f.journal, (std::vector<std::string>{"p: duration run 250", "p: duration run 500"}));
}

TEST(QyrAnalyticsTest, EventsBeforeAnyProviderGoNowhereAndEachDeviceHasItsOwnList) {
  platform::Device other(platform::DeviceConfig{.name = "other"});
  AnalyticsFixture f;
  // No provider is registered yet, so this event is dropped and not kept for the provider added
  // next.
  QyrAnalytics::ScreenEvent("GameLoading");
  QyrAnalytics::AddProvider(std::make_shared<JournalProvider>("p", f.journal));
  {
    // The scope makes the other device current for this block only. Its provider count of 0 shows
    // that the list belongs to the device, although the calls are static.
    platform::Device::Scope scope(other);
    EXPECT_EQ(QyrAnalytics::ProviderCount(), 0u);
    QyrAnalytics::ScreenEvent("Lobby");
  }
  // Both events are missing, one sent too early and one sent on the other device, and neither
  // costs a warning.
  EXPECT_TRUE(f.journal.empty());
  EXPECT_EQ(f.log.Count(LogType::Warning), 0);
}

}  // namespace
