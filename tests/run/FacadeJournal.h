/*
 * Records the events of a gameplay facade as lines of text, so that a test can compare what
 * happened, and in what order, with plain strings. Watch subscribes one handler per event through
 * Note, which also stores the matching unsubscribe. The destructor runs those.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/json/EnumNames.h"
#include "run/GameplayRealtimeData.h"

namespace run::testing {

// Every facade event a device saw, as one line each, in order. Its handlers go with it, so it may be
// dropped before the devices are.
class FacadeJournal {
 public:
  FacadeJournal() = default;
  // The handlers hold a pointer to this journal, so a copy would not receive any events and would
  // unsubscribe the original's handlers.
  FacadeJournal(const FacadeJournal&) = delete;
  FacadeJournal& operator=(const FacadeJournal&) = delete;
  // The body runs before any member is destroyed, so data_ still keeps the events alive while the
  // handlers are removed.
  ~FacadeJournal() {
    for (auto& unsubscribe : unsubscribes_) unsubscribe();
  }

  void Watch(GameplayRealtimeData& data) {
    data_ = platform::Ref<GameplayRealtimeData>::FromThis(&data);
    Note(data.OnLeaveGameEvent, [this] { lines.push_back("leave"); });
    Note(data.OnPauseStateChangedEvent, [this](bool fromRoomOwner, GameplayRealtimeData::PauseStateEnum state) {
      // The first word says whose pause state changed, the room owner's or the guest's.
      lines.push_back((fromRoomOwner ? "owner " : "guest ") + platform::EnumToString(state));
    });
    Note(data.OnCurrentGameCoinsChangedEvent, [this](int v) { lines.push_back("coins " + std::to_string(v)); });
    Note(data.OnCurrentGameScoreChangedEvent, [this](int v) { lines.push_back("score " + std::to_string(v)); });
    Note(data.OnCurrentGameRobotKillCountChangedEvent,
         [this](int v) { lines.push_back("robots " + std::to_string(v)); });
    Note(data.OnCurrentGameBossKillCountChangedEvent,
         [this](int v) { lines.push_back("bosses " + std::to_string(v)); });
    Note(data.OnCurrentGamePinataKillCountChangedEvent,
         [this](int v) { lines.push_back("pinatas " + std::to_string(v)); });
    Note(data.OnImpulseShakeChangedFromNetworkEvent, [this](GameplayRealtimeData::ScreenShakesTypesEnum type) {
      lines.push_back("shake " + platform::EnumToString(type));
    });
    Note(data.OnIsShootingChangedEvent, [this](bool v) { lines.push_back(v ? "shooting 1" : "shooting 0"); });
    Note(data.OnTutoRestartEvent, [this] { lines.push_back("tuto"); });
  }

  std::vector<std::string> lines;

 private:
  // Args come from the event, so one function serves events with any parameters.
  template <class... Args, class Handler>
  void Note(platform::Event<Args...>& event, Handler handler) {
    const platform::EventToken token = event.Subscribe(std::move(handler));
    unsubscribes_.push_back([&event, token] { event.Unsubscribe(token); });
  }

  // Keeps the facade's memory, and so its events, for the unsubscribes.
  platform::Ref<GameplayRealtimeData> data_;
  // Each entry hides its event's type, so unsubscribes of different events fit in one list.
  std::vector<std::function<void()>> unsubscribes_;
};

}  // namespace run::testing
