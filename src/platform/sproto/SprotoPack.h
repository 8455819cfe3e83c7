#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/sproto/SprotoResult.h"

namespace pf {

// sproto's zero-byte packing. The input is taken 8 bytes at a time (zero-padded at the end); each
// group becomes a bit mask of its non-zero bytes followed by them, and runs of dense groups are
// copied as they are behind a 0xff marker.
std::string sprotoPack(std::string_view data);
void sprotoPackAppend(std::string_view data, std::string& out);

// The reverse. The result is padded to a multiple of 8. Input is untrusted: a group that runs past
// the end fails, and so does a result longer than `maxSize`.
inline constexpr std::size_t kSprotoMaxUnpacked = 8u << 20;
SprotoResult<std::string> sprotoUnpack(std::string_view packed, std::size_t maxSize = kSprotoMaxUnpacked);
bool sprotoUnpackInto(std::string_view packed, std::string& out, std::string& error,
                      std::size_t maxSize = kSprotoMaxUnpacked);

}  // namespace pf
