#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/common/Singleton.h"

// For testers: the number of runs started and a time-stamped history of the app's important
// moments, each followed by both players' state; the shared logs carry it.
class DebugInfos : public Singleton<DebugInfos> {
 public:
  static constexpr const char* TYPE_NAME = "DebugInfos";

  void AddEnterLobby();
  void AddStartNewGame(const std::string& debugFrom);
  void AddStartGamePlay();
  void AddPlayerDied();
  void AddStopGameplay();
  void AddQuitGame();
  void AddTutoRestart();
  void AddStateChange(const std::string& debugFrom);
  void AddMateStateChange(const std::string& debugFrom);
  void AddPlayerRoleChanged(const std::string& debugFrom);

  // "Games amount: N", then the history, oldest first.
  std::string GetDebugInfos() const;
  const std::vector<std::string>& History() const { return _history; }
  std::int32_t GamesAmount() const { return _gamesAmount; }

  // The text about both players that follows each line; the players registry sets it when it wakes.
  void SetPlayersDescriber(std::function<std::string()> describer) { _playersDescriber = std::move(describer); }

 private:
  void AddEntry(const std::string& text);
  void AddEntryFrom(const std::string& text, const std::string& debugFrom);

  std::int32_t _gamesAmount = 0;
  std::vector<std::string> _history;
  std::function<std::string()> _playersDescriber;
};
