#include "platform/sproto/SprotoPack.h"

#include <cstdint>
#include <cstring>

namespace pf {
namespace {

constexpr int kMaxRunGroups = 256;

}  // namespace

std::string sprotoPack(std::string_view data) {
  std::string out;
  sprotoPackAppend(data, out);
  return out;
}

void sprotoPackAppend(std::string_view data, std::string& out) {
  out.reserve(out.size() + data.size() + data.size() / 8 + 16);
  std::size_t runHeader = 0;  // position of the 0xff marker of the open run
  int runGroups = 0;
  for (std::size_t i = 0; i < data.size(); i += 8) {
    unsigned char group[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    std::memcpy(group, data.data() + i, data.size() - i < 8 ? data.size() - i : 8);
    unsigned char mask = 0;
    int nonZero = 0;
    for (int b = 0; b < 8; ++b) {
      if (group[b]) {
        mask |= static_cast<unsigned char>(1u << b);
        ++nonZero;
      }
    }
    // An open run takes any group that is at least six-eighths non-zero.
    if (runGroups > 0 && nonZero >= 6) {
      out.append(reinterpret_cast<const char*>(group), 8);
      out[runHeader + 1] = static_cast<char>(runGroups);
      if (++runGroups == kMaxRunGroups) runGroups = 0;
      continue;
    }
    runGroups = 0;
    if (nonZero == 8) {
      runHeader = out.size();
      out.push_back(static_cast<char>(0xff));
      out.push_back(0);
      out.append(reinterpret_cast<const char*>(group), 8);
      runGroups = 1;
      continue;
    }
    out.push_back(static_cast<char>(mask));
    for (int b = 0; b < 8; ++b) {
      if (group[b]) out.push_back(static_cast<char>(group[b]));
    }
  }
}

SprotoResult<std::string> sprotoUnpack(std::string_view packed, std::size_t maxSize) {
  std::string out;
  std::string error;
  if (!sprotoUnpackInto(packed, out, error, maxSize)) return SprotoResult<std::string>::failure(error);
  return SprotoResult<std::string>::success(std::move(out));
}

bool sprotoUnpackInto(std::string_view packed, std::string& out, std::string& error, std::size_t maxSize) {
  out.clear();
  out.reserve(packed.size() * 2);
  auto p = reinterpret_cast<const std::uint8_t*>(packed.data());
  std::size_t left = packed.size();
  while (left > 0) {
    const std::uint8_t mask = *p++;
    --left;
    std::size_t groupSize = 8;
    if (mask == 0xff) {
      if (left < 1) {
        error = "packed run has no length";
        return false;
      }
      groupSize = (static_cast<std::size_t>(*p) + 1) * 8;
      ++p;
      --left;
      if (left < groupSize) {
        error = "packed run runs past the end";
        return false;
      }
    }
    if (out.size() + groupSize > maxSize) {
      error = "unpacked data too large";
      return false;
    }
    if (mask == 0xff) {
      out.append(reinterpret_cast<const char*>(p), groupSize);
      p += groupSize;
      left -= groupSize;
      continue;
    }
    for (int b = 0; b < 8; ++b) {
      if (mask & (1u << b)) {
        if (left < 1) {
          error = "packed group runs past the end";
          return false;
        }
        out.push_back(static_cast<char>(*p++));
        --left;
      } else {
        out.push_back(0);
      }
    }
  }
  return true;
}

}  // namespace pf
