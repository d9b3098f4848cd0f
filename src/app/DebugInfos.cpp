/*
 * Turns each Add call into one history entry: AddEntry stamps the UTC time and appends what the
 * players' describer returns at that moment, so the state shown is that of the event and not of
 * the later read. AddStartNewGame also raises the games count. Entries are only ever appended, so
 * the history grows for as long as the object is used.
 */
#include "app/DebugInfos.h"

#include "app/common/StringExtensionMethods.h"
#include "platform/engine/Device.h"
#include "platform/engine/Time.h"

void DebugInfos::AddEnterLobby() {
  AddEntry("Entering lobby");
}
void DebugInfos::AddStartNewGame(const std::string& debugFrom) {
  ++_gamesAmount;
  AddEntry("Start game from " + debugFrom);
}
void DebugInfos::AddStartGamePlay() {
  AddEntry("Start gameplay");
}
void DebugInfos::AddPlayerDied() {
  AddEntry("Players died");
}
void DebugInfos::AddStopGameplay() {
  AddEntry("Stop gameplay");
}
void DebugInfos::AddQuitGame() {
  AddEntry("Quit game");
}
void DebugInfos::AddTutoRestart() {
  AddEntry("Tuto restart");
}
void DebugInfos::AddStateChange(const std::string& debugFrom) {
  AddEntryFrom("Local player state changed", debugFrom);
}
void DebugInfos::AddMateStateChange(const std::string& debugFrom) {
  AddEntryFrom("Mate player state changed", debugFrom);
}
void DebugInfos::AddPlayerRoleChanged(const std::string& debugFrom) {
  AddEntryFrom("Player role changed", debugFrom);
}

std::string DebugInfos::GetDebugInfos() const {
  std::string lines;
  for (std::size_t i = 0; i < _history.size(); ++i) {
    if (i > 0) lines += "\n";
    lines += _history[i];
  }
  return "Games amount: " + std::to_string(_gamesAmount) + "\nHistory:\n" + lines;
}

void DebugInfos::AddEntryFrom(const std::string& text, const std::string& debugFrom) {
  // A blank origin leaves the text bare; with "Lobby" the entry would read "Player role changed
  // from: Lobby".
  const bool blank = StringExtensionMethods::IsNullOrWhiteSpace(debugFrom);
  AddEntry(blank ? text : text + " from: " + debugFrom);
}

void DebugInfos::AddEntry(const std::string& text) {
  const std::string time = platform::Device::Current().GetTime().UtcNow().TimeOfDayText();
  // Calling an empty std::function throws, so without a describer the entry just ends after its
  // newline.
  const std::string players = _playersDescriber ? _playersDescriber() : std::string();
  _history.push_back("[" + time + "] " + text + "\n" + players);
}
