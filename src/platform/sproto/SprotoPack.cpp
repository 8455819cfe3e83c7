#include "platform/sproto/SprotoPack.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace pf {
namespace {

constexpr int kMaxRunGroups = 256;

// Bits set in each byte value.
constexpr auto kBitsSet = [] {
  std::array<std::uint8_t, 256> bits{};
  for (int i = 0; i < 256; ++i) bits[i] = static_cast<std::uint8_t>((i & 1) + bits[i / 2]);
  return bits;
}();

}  // namespace

std::string sprotoPack(std::string_view data) {
  std::string out;
  sprotoPackAppend(data, out);
  return out;
}

void sprotoPackAppend(std::string_view data, std::string& out) {
  // Each group of 8 takes at most 10 bytes (a run marker and its count with a dense group).
  const std::size_t base = out.size();
  out.resize(base + (data.size() + 7) / 8 * 10);
  auto* begin = reinterpret_cast<unsigned char*>(out.data());
  unsigned char* w = begin + base;
  unsigned char* runHeader = nullptr;  // the 0xff marker of the open run
  int runGroups = 0;
  for (std::size_t i = 0; i < data.size(); i += 8) {
    unsigned char group[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    std::memcpy(group, data.data() + i, data.size() - i < 8 ? data.size() - i : 8);
    unsigned char mask = 0;
    int nonZero = 0;
    for (int b = 0; b < 8; ++b) {
      const bool set = group[b] != 0;
      mask |= static_cast<unsigned char>(set << b);
      nonZero += set;
    }
    // An open run takes any group that is at least six-eighths non-zero.
    if (runGroups > 0 && nonZero >= 6) {
      std::memcpy(w, group, 8);
      w += 8;
      runHeader[1] = static_cast<unsigned char>(runGroups);
      if (++runGroups == kMaxRunGroups) runGroups = 0;
      continue;
    }
    runGroups = 0;
    if (nonZero == 8) {
      runHeader = w;
      w[0] = 0xff;
      w[1] = 0;
      std::memcpy(w + 2, group, 8);
      w += 10;
      runGroups = 1;
      continue;
    }
    *w++ = mask;
    for (int b = 0; b < 8; ++b) {
      *w = group[b];
      w += group[b] != 0;
    }
  }
  out.resize(static_cast<std::size_t>(w - begin));
}

SprotoResult<std::string> sprotoUnpack(std::string_view packed, std::size_t maxSize) {
  std::string out;
  std::string error;
  if (!sprotoUnpackInto(packed, out, error, maxSize)) return SprotoResult<std::string>::failure(error);
  return SprotoResult<std::string>::success(std::move(out));
}

bool sprotoUnpackInto(std::string_view packed, std::string& out, std::string& error, std::size_t maxSize) {
  // Every byte read yields at most 8: the result fits a buffer of that size, zeroed so that only
  // the non-zero bytes need writing.
  const std::size_t bound = packed.size() * 8 < maxSize ? packed.size() * 8 : maxSize;
  out.assign(bound, '\0');
  auto* w = reinterpret_cast<unsigned char*>(out.data());
  auto* const end = w + bound;
  auto p = reinterpret_cast<const std::uint8_t*>(packed.data());
  std::size_t left = packed.size();
  auto fail = [&](const char* why) {
    error = why;
    out.clear();
    return false;
  };
  while (left > 0) {
    const std::uint8_t mask = *p++;
    --left;
    if (mask == 0xff) {
      if (left < 1) return fail("packed run has no length");
      const std::size_t groupSize = (static_cast<std::size_t>(*p) + 1) * 8;
      ++p;
      --left;
      if (left < groupSize) return fail("packed run runs past the end");
      if (static_cast<std::size_t>(end - w) < groupSize) return fail("unpacked data too large");
      std::memcpy(w, p, groupSize);
      w += groupSize;
      p += groupSize;
      left -= groupSize;
      continue;
    }
    if (end - w < 8) return fail("unpacked data too large");
    const int present = kBitsSet[mask];
    if (left < static_cast<std::size_t>(present)) return fail("packed group runs past the end");
    for (int b = 0; b < 8; ++b) {
      if (mask & (1u << b)) w[b] = *p++;
    }
    left -= static_cast<std::size_t>(present);
    w += 8;
  }
  out.resize(static_cast<std::size_t>(w - reinterpret_cast<unsigned char*>(out.data())));
  return true;
}

}  // namespace pf
