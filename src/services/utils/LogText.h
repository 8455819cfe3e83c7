#pragma once
#include <cstddef>
#include <string>

namespace mj {

// The longest line a log writes; a longer one is cut by cutLogText.
inline constexpr std::size_t kMaxLogLine = 4096;

// The text when it has at most `maxBytes` bytes, else its whole characters within them followed by
// "...(<size> bytes)": a value from outside is never written to a log at its full size.
std::string cutLogText(const std::string& text, std::size_t maxBytes = kMaxLogLine);

}  // namespace mj
