/*
 * Holds the data of one duo row and maps its stored fields to JSON keys through Members.
 */
#pragma once

#include <string>

#include "app/common/PlayerCharacter.h"
#include "app/common/PlayerColor.h"

// One duo row of the leaderboard.
struct LeaderboardEntry {
  std::string Player1DisplayName;
  std::string Player2DisplayName;
  bool IsPlayerEntry = false;
  PlayerColor Player1Color = PlayerColor::Blue;
  PlayerColor Player2Color = PlayerColor::Pink;
  PlayerCharacter Player1Character = PlayerCharacter::Undefined;
  PlayerCharacter Player2Character = PlayerCharacter::Undefined;
  std::string VehicleName;
  PlayerColor VehicleColor = PlayerColor::Blue;
  int Score = 0;
  // The place in the merged list; numbered by the merge, never stored.
  int Rank = 0;

  // The key strings are the data format. Some begin with a small letter and some with a capital,
  // so respelling one to match its neighbours would stop it from matching data already written. A
  // field without a line here, such as Rank, keeps its default when a row is read.
  template <class V>
  void Members(V& v) {
    v("player1DisplayName", Player1DisplayName);
    v("player2DisplayName", Player2DisplayName);
    v("isPlayerEntry", IsPlayerEntry);
    v("Player1Color", Player1Color);
    v("Player2Color", Player2Color);
    v("Player1Character", Player1Character);
    v("Player2Character", Player2Character);
    v("vehicleName", VehicleName);
    v("VehicleColor", VehicleColor);
    v("score", Score);
  }
};
