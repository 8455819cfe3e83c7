/*
 * Encrypts sample texts and decrypts them again, checking sizes, fixed outputs, key handling and
 * the refusal of bad input. Both calls give a result that may be empty, and an empty one means
 * failure.
 */
#include "platform/base/Xxtea.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The loop variable is unsigned because a plain char may be signed, and a byte such as 0xc3 would
// then give a negative index into the digits.
std::string hex(const std::string& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out.push_back(digits[c >> 4]);
    out.push_back(digits[c & 15]);
  }
  return out;
}

// Starts 11, 48, 85, 122, 159. As 37 is odd, no value repeats within 256 bytes, so a swapped or
// lost byte shows up in a comparison.
std::string sampleText(std::size_t length) {
  std::string text;
  for (std::size_t i = 0; i < length; ++i) text.push_back(static_cast<char>((i * 37 + 11) & 0xff));
  return text;
}

const std::string kKey = "0123456789abcdef";

}  // namespace

TEST(Xxtea, RoundTripsEveryLengthUpTo100AndHasTheStoredSize) {
  for (std::size_t length = 0; length <= 100; ++length) {
    const std::string clear = sampleText(length);
    const auto cipher = pf::xxteaEncrypt(clear, kKey);
    ASSERT_TRUE(cipher) << length;
    const std::size_t words = (length + 3) / 4;
    // The text is rounded up to whole 4-byte words, at least one, and one more word is added.
    // Length 5 gives 2 + 1 words, or 12 bytes; length 0 gives 1 + 1 words, or 8 bytes.
    EXPECT_EQ(cipher->size(), 4 * (std::max<std::size_t>(words, 1) + 1)) << length;
    const auto back = pf::xxteaDecrypt(*cipher, kKey);
    ASSERT_TRUE(back) << length;
    EXPECT_EQ(*back, clear) << length;
  }
}

// These bytes are in every saved state file; a change here breaks the files on players' devices.
TEST(Xxtea, PinnedVectorsNeverChange) {
  struct Case { std::string clear, key, cipherHex; };
  const Case cases[] = {
      // The empty text is the all-zero block: the published XXTEA vector for a zero key.
      {"", "", "ab043705808c5d57"},
      {"vk_sign{}", "0123456789abcdef", "c3bb25ea6ffcbf95779b26a6e44e92b1"},
      // Keys longer than 16 bytes are cut.
      {"abc", "0123456789abcdef0123", "a568ef932839c67a"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(hex(*pf::xxteaEncrypt(c.clear, c.key)), c.cipherHex) << c.clear;
  }
}

TEST(Xxtea, ShortKeysAreZeroPaddedAndLongKeysCut) {
  const std::string clear = "state file body";
  // The explicit length 16 keeps the zero bytes. Without it the string would end at the first
  // zero, and the test would compare "key" with itself.
  EXPECT_EQ(*pf::xxteaEncrypt(clear, "key"), *pf::xxteaEncrypt(clear, std::string("key\0\0\0\0\0\0\0\0\0\0\0\0\0", 16)));
  EXPECT_EQ(*pf::xxteaEncrypt(clear, kKey + "tail"), *pf::xxteaEncrypt(clear, kKey));
}

TEST(Xxtea, WrongKeyAndDamagedDataFailCleanly) {
  for (std::size_t length : {0u, 1u, 4u, 9u, 64u, 100u}) {
    const std::string cipher = *pf::xxteaEncrypt(sampleText(length), kKey);
    EXPECT_FALSE(pf::xxteaDecrypt(cipher, "another key!")) << length;
  }
  const std::string cipher = *pf::xxteaEncrypt("vk_sign{}", kKey);
  struct Case { const char* what; std::string data; };
  // The 9-byte text gives 16 bytes of cipher, so the cuts leave 4 and 15 bytes and the addition
  // makes 17. The flipped byte keeps the size at 16, so a length check alone can't catch it.
  const Case bad[] = {
      {"empty", ""},
      {"one word", cipher.substr(0, 4)},
      {"not whole words", cipher.substr(0, 15)},
      {"one byte more", cipher + "x"},
      {"flipped byte", std::string(1, static_cast<char>(cipher[0] ^ 1)) + cipher.substr(1)},
  };
  for (const auto& c : bad) EXPECT_FALSE(pf::xxteaDecrypt(c.data, kKey)) << c.what;
}
