#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/json/OrderedMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "progression/LeaderboardAssetsConfig.h"
#include "progression/LeaderboardBracketDefinitionsConfig.h"
#include "progression/LeaderboardBracketHandler.h"
#include "progression/LeaderboardEntry.h"
#include "progression/LeaderboardEntryHandler.h"
#include "progression/LeaderboardMockData.h"

// The leaderboard panel: the merged duo leaderboard in bracket sections, the current duo's row highlighted and
// scrolled to. It redraws only when the leaderboard or the pairing changed since it last drew.
class LeaderboardViewUIController : public platform::Component {
 public:
  platform::Ref<platform::ui::Button> _backToLobbyButton;
  platform::Ref<platform::ui::ScrollRect> _scrollRect;

  std::shared_ptr<const LeaderboardBracketDefinitionsConfig> _leaderboardBracketDefinitionsConfig;
  std::shared_ptr<const LeaderboardAssetsConfig> _leaderboardAssetsConfig;
  // Held for the editor; nothing is read from it.
  std::shared_ptr<const LeaderboardMockData> _leaderboardMockData;

  platform::OrderedMap<LeaderboardBracket, platform::Ref<LeaderboardBracketHandler>> _leaderboardBracketHandlers;

  float _autoScrollSpeed = 2;

  platform::Event<> OnBackToLobbyButtonClicked;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void FillLeaderboard();
  void AddLeaderboardEntries(const std::vector<LeaderboardEntry>& entries);
  void AddLeaderboardEntry(const LeaderboardEntry& entry);

  // Names each section "<bracket> Bracket" and gives it its bracket's banner, badge and name.
  void ApplyTheme();

  // The row scrolled to at each opening; none when the current duo has no row.
  const platform::Ref<LeaderboardEntryHandler>& DuoBest() const { return _duoBest; }
  bool IsRebuildingLayout() const { return isRebuildingLayout; }

 private:
  // The pairing a drawing was made for: the mate's code, none when unpaired. A change of mate redraws, so the
  // highlight and the scroll follow the new mate.
  static std::optional<std::string> CurrentMateCode();

  void CheckIfLeaderboardNeedsRedraw();
  void BackToLobbyClicked() { OnBackToLobbyButtonClicked.Invoke(); }
  platform::Routine RebuildLayout();
  platform::Routine CenterOnDuoBestScore();

  int _lastLeaderboardVersion = 0;
  std::optional<std::string> _lastMateCode;
  bool isRebuildingLayout = false;
  platform::Ref<LeaderboardEntryHandler> _duoBest;
};
