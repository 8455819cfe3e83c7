#include "platform/base/Xxtea.h"

#include <array>
#include <cstdint>
#include <vector>

#include "platform/base/PlatformLog.h"

namespace pf {
namespace {

constexpr std::uint32_t kDelta = 0x9E3779B9u;
using Key = std::array<std::uint32_t, 4>;
using Words = std::vector<std::uint32_t>;

std::uint32_t loadWord(const unsigned char* p) {
  return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
         (std::uint32_t(p[3]) << 24);
}

Key makeKey(std::string_view key) {
  unsigned char bytes[16] = {};
  for (std::size_t i = 0; i < key.size() && i < 16; ++i) bytes[i] = static_cast<unsigned char>(key[i]);
  Key k{};
  for (int i = 0; i < 4; ++i) k[i] = loadWord(bytes + 4 * i);
  return k;
}

// Reads bytes as words, padding the last one with zeros.
Words toWords(std::string_view bytes, std::size_t wordCount) {
  Words v(wordCount, 0);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    v[i / 4] |= std::uint32_t(static_cast<unsigned char>(bytes[i])) << (8 * (i % 4));
  }
  return v;
}

std::string toBytes(const Words& v, std::size_t byteCount) {
  std::string out(byteCount, '\0');
  for (std::size_t i = 0; i < byteCount; ++i) out[i] = static_cast<char>((v[i / 4] >> (8 * (i % 4))) & 0xff);
  return out;
}

std::uint32_t mx(std::uint32_t sum, std::uint32_t y, std::uint32_t z, std::size_t p, std::uint32_t e,
                 const Key& k) {
  return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

void encipher(Words& v, const Key& k) {
  const std::size_t n = v.size();
  unsigned rounds = 6 + 52 / n;
  std::uint32_t sum = 0;
  std::uint32_t z = v[n - 1];
  while (rounds-- > 0) {
    sum += kDelta;
    const std::uint32_t e = (sum >> 2) & 3;
    std::size_t p = 0;
    for (; p < n - 1; ++p) {
      const std::uint32_t y = v[p + 1];
      z = v[p] += mx(sum, y, z, p, e, k);
    }
    const std::uint32_t y = v[0];
    z = v[n - 1] += mx(sum, y, z, p, e, k);
  }
}

void decipher(Words& v, const Key& k) {
  const std::size_t n = v.size();
  unsigned rounds = 6 + 52 / n;
  std::uint32_t sum = rounds * kDelta;
  std::uint32_t y = v[0];
  while (rounds-- > 0) {
    const std::uint32_t e = (sum >> 2) & 3;
    std::size_t p = n - 1;
    for (; p > 0; --p) {
      const std::uint32_t z = v[p - 1];
      y = v[p] -= mx(sum, y, z, p, e, k);
    }
    const std::uint32_t z = v[n - 1];
    y = v[0] -= mx(sum, y, z, p, e, k);
    sum -= kDelta;
  }
}

std::optional<std::string> fail(const std::string& why) {
  platformLog(LogLevel::Error, "xxteaDecrypt: " + why);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> xxteaEncrypt(std::string_view data, std::string_view key) {
  std::size_t dataWords = (data.size() + 3) / 4;
  if (dataWords == 0) dataWords = 1;
  Words v = toWords(data, dataWords + 1);
  v[dataWords] = static_cast<std::uint32_t>(data.size());
  encipher(v, makeKey(key));
  return toBytes(v, v.size() * 4);
}

std::optional<std::string> xxteaDecrypt(std::string_view data, std::string_view key) {
  if (data.size() < 8 || data.size() % 4 != 0) {
    return fail("cipher text of " + std::to_string(data.size()) + " bytes is not a whole block");
  }
  Words v = toWords(data, data.size() / 4);
  decipher(v, makeKey(key));
  const std::size_t dataBytes = (v.size() - 1) * 4;
  const std::size_t length = v.back();
  // The stored length must need exactly the data words present (one word for the empty text).
  const std::size_t minLength = dataBytes > 4 ? dataBytes - 3 : 0;
  if (length > dataBytes || length < minLength) return fail("wrong key or damaged data");
  std::string clear = toBytes(v, dataBytes);
  for (std::size_t i = length; i < dataBytes; ++i) {
    if (clear[i] != '\0') return fail("wrong key or damaged data");
  }
  clear.resize(length);
  return clear;
}

}  // namespace pf
