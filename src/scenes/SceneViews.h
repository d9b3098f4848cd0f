#pragma once

#include <cstdint>

// Ids of the app scene's room-scoped models; both devices must use the same ones.
inline constexpr std::uint32_t GAMEPLAY_REALTIME_DATA_VIEW = 1;
inline constexpr std::uint32_t GLOBAL_SPEED_VIEW = 2;
inline constexpr std::uint32_t SEGMENTS_MANAGER_VIEW = 3;
inline constexpr std::uint32_t TURRET_VIEW = 4;
inline constexpr std::uint32_t ENEMIES_CONTROLLER_VIEW = 5;
inline constexpr std::uint32_t SWITCH_CONTROLLER_VIEW = 6;
inline constexpr std::uint32_t TUTORIAL_MANAGER_VIEW = 7;
