/*
 * Hashes and authenticates byte strings, and carries the small helpers around that: hexadecimal
 * both ways, comparison, log shortening and system entropy. Both public hash functions run on one
 * streaming state that gathers input into 64-byte blocks and compresses each full one. The keyed
 * hash runs that state twice, feeding the first digest into the second pass. Nothing is shared
 * between calls.
 */
#include "platform/net/Hmac.h"

#include <sys/random.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace platform::net {
namespace {

constexpr std::uint32_t K[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

constexpr std::uint32_t Rotr(std::uint32_t x, int n) {
  return (x >> n) | (x << (32 - n));
}

// Serves one message: Update may be called many times with pieces of any size, then Finish once.
// Finish pads inside block_ and changes h_, so the state can't be continued or finished again
// afterwards.
class Sha256State {
 public:
  void Update(std::string_view bytes) {
    for (char c : bytes) {
      block_[used_++] = static_cast<std::uint8_t>(c);
      if (used_ == 64) {
        Compress();
        used_ = 0;
      }
    }
    length_ += bytes.size();
  }

  Digest Finish() {
    // Taken before padding, which writes to block_ directly and so never counts towards length_.
    const std::uint64_t bits = length_ * 8;
    block_[used_++] = 0x80;
    // The last 8 bytes of the final block hold the length. A 55-byte message has used_ at 56 after
    // the 0x80 and fits one block; a 56-byte message reaches 57, so this block is zero-filled and
    // compressed, and the length goes into a second one.
    if (used_ > 56) {
      while (used_ < 64) block_[used_++] = 0;
      Compress();
      used_ = 0;
    }
    while (used_ < 56) block_[used_++] = 0;
    // The length goes in highest byte first: a 3-byte message ends in seven zero bytes and 24.
    for (int i = 7; i >= 0; --i) block_[used_++] = static_cast<std::uint8_t>(bits >> (8 * i));
    Compress();
    Digest out{};
    for (int i = 0; i < 8; ++i)
      for (int j = 0; j < 4; ++j)
        out[static_cast<std::size_t>(4 * i + j)] = static_cast<std::uint8_t>(h_[i] >> (24 - 8 * j));
    return out;
  }

 private:
  void Compress() {
    std::uint32_t w[64];
    for (int i = 0; i < 16; ++i)
      w[i] = (std::uint32_t{block_[4 * i]} << 24) | (std::uint32_t{block_[4 * i + 1]} << 16) |
             (std::uint32_t{block_[4 * i + 2]} << 8) | std::uint32_t{block_[4 * i + 3]};
    // Stretches the 16 words read from the block to 64, each built from four earlier ones. Sums
    // wrap modulo 2^32, which the algorithm relies on.
    for (int i = 16; i < 64; ++i) {
      std::uint32_t s0 = Rotr(w[i - 15], 7) ^ Rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
      std::uint32_t s1 = Rotr(w[i - 2], 17) ^ Rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
      w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    std::uint32_t a = h_[0], b = h_[1], c = h_[2], d = h_[3], e = h_[4], f = h_[5], g = h_[6], h = h_[7];
    for (int i = 0; i < 64; ++i) {
      std::uint32_t s1 = Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25);
      std::uint32_t ch = (e & f) ^ (~e & g);
      std::uint32_t t1 = h + s1 + ch + K[i] + w[i];
      std::uint32_t s0 = Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22);
      std::uint32_t maj = (a & b) ^ (a & c) ^ (b & c);
      std::uint32_t t2 = s0 + maj;
      h = g;
      g = f;
      f = e;
      e = d + t1;
      d = c;
      c = b;
      b = a;
      a = t1 + t2;
    }
    // The rounds worked on copies, so adding them here chains this block onto the result of those
    // before it.
    h_[0] += a;
    h_[1] += b;
    h_[2] += c;
    h_[3] += d;
    h_[4] += e;
    h_[5] += f;
    h_[6] += g;
    h_[7] += h;
  }

  std::uint32_t h_[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                         0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  std::uint8_t block_[64] = {};
  // Below 64 whenever Update returns, which leaves Finish room for its 0x80 byte.
  std::size_t used_ = 0;
  std::uint64_t length_ = 0;
};

std::string_view AsText(const Digest& digest) {
  return {reinterpret_cast<const char*>(digest.data()), digest.size()};
}

}  // namespace

Digest Sha256(std::string_view bytes) {
  Sha256State state;
  state.Update(bytes);
  return state.Finish();
}

Digest HmacSha256(std::string_view key, std::string_view message) {
  // The key must fill exactly one 64-byte block: a longer key is replaced by its 32-byte digest, a
  // shorter one keeps its zero padding, and one of exactly 64 bytes is used as it is.
  std::string block(64, '\0');
  if (key.size() > 64) {
    Digest hashed = Sha256(key);
    std::memcpy(block.data(), hashed.data(), hashed.size());
  } else {
    std::memcpy(block.data(), key.data(), key.size());
  }
  std::string inner = block, outer = block;
  for (std::size_t i = 0; i < 64; ++i) {
    inner[i] = static_cast<char>(inner[i] ^ 0x36);
    outer[i] = static_cast<char>(outer[i] ^ 0x5c);
  }
  Sha256State first;
  first.Update(inner);
  first.Update(message);
  Digest innerDigest = first.Finish();
  Sha256State second;
  second.Update(outer);
  second.Update(AsText(innerDigest));
  return second.Finish();
}

std::string ToHex(std::string_view bytes) {
  static constexpr char DIGITS[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char c : bytes) {
    // Without the unsigned cast a byte such as 0xaf could be negative, and its shift would index
    // before DIGITS.
    auto byte = static_cast<std::uint8_t>(c);
    out += DIGITS[byte >> 4];
    out += DIGITS[byte & 15];
  }
  return out;
}

std::string ToHex(const Digest& digest) {
  return ToHex(AsText(digest));
}

// The output is assigned only after every pair has parsed, so on false the caller's bytes are
// unchanged. An empty text succeeds and gives empty bytes.
bool FromHex(std::string_view hex, std::string& bytes) {
  if (hex.size() % 2 != 0) return false;
  auto value = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string out;
  out.reserve(hex.size() / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    int high = value(hex[i]), low = value(hex[i + 1]);
    if (high < 0 || low < 0) return false;
    out += static_cast<char>(high * 16 + low);
  }
  bytes = std::move(out);
  return true;
}

bool ConstantTimeEquals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  unsigned char difference = 0;
  // Differences pile up with no early exit, so equal-length texts are always read to the end.
  for (std::size_t i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
  return difference == 0;
}

std::string Shorten(std::string_view secret) {
  return std::string(secret.substr(0, 4)) + "…(" + std::to_string(secret.size()) + ")";
}

std::string OsEntropy(std::size_t count) {
  std::string out(count, '\0');
  std::size_t filled = 0;
  while (filled < count) {
    // The call may return fewer bytes than asked or be interrupted by a signal, so the loop goes
    // on from what is already filled.
    ssize_t got = getrandom(out.data() + filled, count - filled, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error(std::string("OsEntropy : getrandom failed: ") + std::strerror(errno));
    }
    filled += static_cast<std::size_t>(got);
  }
  return out;
}

std::uint64_t OsEntropySeed() {
  std::uint64_t seed = 0;
  // The unsigned cast stops a byte of 0x80 or more from sign-extending and setting all the higher
  // bits of the seed.
  for (char c : OsEntropy(8)) seed = (seed << 8) | static_cast<unsigned char>(c);
  return seed;
}

}  // namespace platform::net
