/*
 * Defines the player states by fixed numbers, together with the table that gives each its text
 * name.
 */
#pragma once

#include <cstdint>

#include "platform/json/EnumNames.h"

// A player's state, replicated. LoadingGameplay to Playing are the gameplay states.
enum class QyrPlayerStateEnum : std::int32_t {
  // Also what QyrPlayer::State() returns without a model.
  Undefined = 0,
  InLobbyNotReady = 1,
  InLobbyReady = 2,
  LoadingGameplay = 3,
  Intro = 4,
  InGameplayReady = 5,
  Playing = 6,
  QuittingGame = 7,
};

// A new state needs an entry here too; the compiler does not report one left out.
template <>
struct platform::EnumNames<QyrPlayerStateEnum> {
  static constexpr EnumName<QyrPlayerStateEnum> NAMES[] = {
      {QyrPlayerStateEnum::Undefined, "Undefined"},
      {QyrPlayerStateEnum::InLobbyNotReady, "InLobbyNotReady"},
      {QyrPlayerStateEnum::InLobbyReady, "InLobbyReady"},
      {QyrPlayerStateEnum::LoadingGameplay, "LoadingGameplay"},
      {QyrPlayerStateEnum::Intro, "Intro"},
      {QyrPlayerStateEnum::InGameplayReady, "InGameplayReady"},
      {QyrPlayerStateEnum::Playing, "Playing"},
      {QyrPlayerStateEnum::QuittingGame, "QuittingGame"},
  };
};
