/*
 * Compares SHA-256 and HMAC-SHA-256 with published digests, then covers the helpers for hex,
 * comparison, shortening and random bytes.
 */
#include <gtest/gtest.h>

#include "platform/net/Hmac.h"

namespace platform::net {
namespace {

TEST(Hmac, MatchesPublishedVectors) {
  EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(ToHex(Sha256("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  // Two blocks of padding: 56 bytes.
  EXPECT_EQ(ToHex(Sha256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  // RFC 4231 cases 1, 2 and 6 (a key longer than a block).
  EXPECT_EQ(ToHex(HmacSha256(std::string(20, '\x0b'), "Hi There")),
            "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
  EXPECT_EQ(ToHex(HmacSha256("Jefe", "what do ya want for nothing?")),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  // SHA-256 works on 64-byte blocks, so HMAC first hashes this 131-byte key down to 32 bytes.
  EXPECT_EQ(ToHex(HmacSha256(std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First")),
            "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
}

TEST(Hmac, HexRoundTripAndRefusals) {
  std::string bytes;
  // Upper-case digits are accepted, but ToHex writes lower case, hence "Ab" comes back as "ab".
  ASSERT_TRUE(FromHex("00ff10Ab", bytes));
  EXPECT_EQ(ToHex(bytes), "00ff10ab");
  // Two digits make one byte, so an odd count is refused.
  EXPECT_FALSE(FromHex("abc", bytes));
  EXPECT_FALSE(FromHex("zz", bytes));
  EXPECT_TRUE(ConstantTimeEquals("abc", "abc"));
  EXPECT_FALSE(ConstantTimeEquals("abc", "abd"));
  EXPECT_FALSE(ConstantTimeEquals("abc", "ab"));
  // Keeps the first four characters and adds the full length, here 16.
  EXPECT_EQ(Shorten("0123456789abcdef"), "0123…(16)");
  EXPECT_EQ(OsEntropy(32).size(), 32u);
  // Two equal draws of 128 random bits are too unlikely to fail this by chance.
  EXPECT_NE(OsEntropy(16), OsEntropy(16));
}

}  // namespace
}  // namespace platform::net
