/*
 * Checks MD5 against known digests in lower-case hex, and the raw form against the hex one.
 */
#include "platform/base/Md5.h"

#include <gtest/gtest.h>

TEST(Md5, KnownDigests) {
  struct Case { const char* in; const char* hex; };
  const Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
  };
  for (const auto& c : cases) EXPECT_EQ(pf::md5Hex(c.in), c.hex) << c.in;
}

TEST(Md5, RawDigestIsTheSixteenBytesOfTheHexForm) {
  const std::string raw = pf::md5Raw("abc");
  ASSERT_EQ(raw.size(), 16u);
  // The hex form of "abc" starts with 90 and ends with 72; the cast matters where char is signed,
  // as 0x90 would compare as -112.
  EXPECT_EQ(static_cast<unsigned char>(raw[0]), 0x90);
  EXPECT_EQ(static_cast<unsigned char>(raw[15]), 0x72);
}
