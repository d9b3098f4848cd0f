#pragma once

#include <cstdint>

#include "platform/json/EnumNames.h"

// The outcome of a pairing request, as the cloud function answers it and the client reads it.
// The numbers travel on the wire: never renumber.
enum class PairingResultEnum : std::int32_t {
  UnknownError = 0,
  MateAlreadyEngaged = 1,
  UnknownId = 2,
  Success = 3,
  VersionMismatch = 4,
};

template <>
struct platform::EnumNames<PairingResultEnum> {
  static constexpr EnumName<PairingResultEnum> NAMES[] = {
      {PairingResultEnum::UnknownError, "UnknownError"},
      {PairingResultEnum::MateAlreadyEngaged, "MateAlreadyEngaged"},
      {PairingResultEnum::UnknownId, "UnknownId"},
      {PairingResultEnum::Success, "Success"},
      {PairingResultEnum::VersionMismatch, "VersionMismatch"},
  };
  static constexpr bool ACCEPTS_NUMBERS = true;
};
