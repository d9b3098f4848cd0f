#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::net {

using Digest = std::array<std::uint8_t, 32>;

// SHA-256 of the bytes (FIPS 180-4).
Digest Sha256(std::string_view bytes);
// HMAC-SHA256 of the message under the key (RFC 2104).
Digest HmacSha256(std::string_view key, std::string_view message);

// Lower-case hexadecimal of the bytes.
std::string ToHex(std::string_view bytes);
std::string ToHex(const Digest& digest);
// The bytes of an even-length hexadecimal text (either case); false for anything else.
bool FromHex(std::string_view hex, std::string& bytes);

// Compares in time independent of where the texts differ, so a signature check leaks no prefix.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

// A secret shortened for a log line: its first 4 characters and its length.
std::string Shorten(std::string_view secret);

// Bytes from the operating system's entropy source. Throws std::runtime_error when it fails.
std::string OsEntropy(std::size_t count);
// A 64-bit seed from the operating system's entropy source, for hosts that are not replaying a run.
std::uint64_t OsEntropySeed();

}  // namespace platform::net
