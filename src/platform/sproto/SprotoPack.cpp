#include "platform/sproto/SprotoPack.h"

#include <array>
#include <bit>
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

// Per tag byte: the places of its non-zero bytes in the group, in order (the rest 0). Packing copies
// the bytes from those places and unpacking puts them back, eight independent moves either way.
constexpr auto kPlaces = [] {
  std::array<std::array<std::uint8_t, 8>, 256> places{};
  for (int mask = 0; mask < 256; ++mask) {
    int n = 0;
    for (int b = 0; b < 8; ++b) {
      if ((mask >> b) & 1) places[mask][n++] = static_cast<std::uint8_t>(b);
    }
  }
  return places;
}();

// Per tag byte: for byte b of the group, 1 + its rank among the non-zero bytes, or 0 for a zero.
constexpr auto kSources = [] {
  std::array<std::array<std::uint8_t, 8>, 256> sources{};
  for (int mask = 0; mask < 256; ++mask) {
    int n = 0;
    for (int b = 0; b < 8; ++b) sources[mask][b] = static_cast<std::uint8_t>(((mask >> b) & 1) ? ++n : 0);
  }
  return sources;
}();

// Bit b set when byte b of the group is non-zero.
unsigned char nonZeroMask(const unsigned char* group) {
  if constexpr (std::endian::native == std::endian::little) {
    std::uint64_t x;
    std::memcpy(&x, group, 8);
    // Fold every byte onto its low bit, then gather the eight low bits into one byte.
    x |= x >> 4;
    x |= x >> 2;
    x |= x >> 1;
    x &= 0x0101010101010101ull;
    return static_cast<unsigned char>((x * 0x0102040810204080ull) >> 56);
  }
  unsigned char mask = 0;
  for (int b = 0; b < 8; ++b) mask |= static_cast<unsigned char>((group[b] != 0) << b);
  return mask;
}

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
    const unsigned char mask = nonZeroMask(group);
    const int nonZero = kBitsSet[mask];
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
    // Eight bytes are written whatever the count: the room kept per group allows it, and the
    // next group writes over those past the count.
    *w++ = mask;
    const auto& places = kPlaces[mask];
    for (int b = 0; b < 8; ++b) w[b] = group[places[b]];
    w += nonZero;
  }
  out.resize(static_cast<std::size_t>(w - begin));
}

SprotoResult<std::string> sprotoUnpack(std::string_view packed, std::size_t maxSize) {
  std::string out;
  std::string error;
  if (!sprotoUnpackInto(packed, out, error, maxSize)) return SprotoResult<std::string>::failure(error);
  return SprotoResult<std::string>::success(std::move(out));
}

namespace {

// The size the packed bytes expand to, or false when a group runs past their end or the size
// would pass `maxSize`; faults are found in the order the bytes go.
bool unpackedSize(std::string_view packed, std::size_t maxSize, std::size_t& size, std::string& error) {
  auto p = reinterpret_cast<const std::uint8_t*>(packed.data());
  const auto* const end = p + packed.size();
  size = 0;
  while (p < end) {
    const std::uint8_t mask = *p++;
    if (mask == 0xff) {
      if (p == end) return (error = "packed run has no length", false);
      const std::size_t groupSize = (static_cast<std::size_t>(*p++) + 1) * 8;
      if (static_cast<std::size_t>(end - p) < groupSize) return (error = "packed run runs past the end", false);
      if (maxSize - size < groupSize) return (error = "unpacked data too large", false);
      p += groupSize;
      size += groupSize;
      continue;
    }
    if (maxSize - size < 8) return (error = "unpacked data too large", false);
    const std::size_t present = kBitsSet[mask];
    if (static_cast<std::size_t>(end - p) < present) return (error = "packed group runs past the end", false);
    p += present;
    size += 8;
  }
  return true;
}

}  // namespace

bool sprotoUnpackInto(std::string_view packed, std::string& out, std::string& error, std::size_t maxSize) {
  // Sized and checked first, so that the expansion writes every byte once and checks nothing.
  std::size_t size = 0;
  if (!unpackedSize(packed, maxSize, size, error)) {
    out.clear();
    return false;
  }
  out.resize(size);
  auto* w = reinterpret_cast<unsigned char*>(out.data());
  auto p = reinterpret_cast<const std::uint8_t*>(packed.data());
  const auto* const end = p + packed.size();
  while (p < end) {
    const std::uint8_t mask = *p++;
    if (mask == 0xff) {
      const std::size_t groupSize = (static_cast<std::size_t>(*p++) + 1) * 8;
      std::memcpy(w, p, groupSize);
      w += groupSize;
      p += groupSize;
      continue;
    }
    // The present bytes after a zero, so that every byte of the group is one lookup.
    const std::size_t present = kBitsSet[mask];
    unsigned char source[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    std::memcpy(source + 1, p, static_cast<std::size_t>(end - p) < 8 ? present : 8);
    const auto& sources = kSources[mask];
    for (int b = 0; b < 8; ++b) w[b] = source[sources[b]];
    p += present;
    w += 8;
  }
  return true;
}

}  // namespace pf
