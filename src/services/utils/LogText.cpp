/*
 * Shortens a text to a byte limit without splitting a UTF-8 character; the appended size note
 * comes on top of that limit.
 */
#include "services/utils/LogText.h"

namespace mj {

std::string cutLogText(const std::string& text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  // text[cut] is the first byte left out; it exists because the text is longer than maxBytes.
  std::size_t cut = maxBytes;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole characters only
  return text.substr(0, cut) + "...(" + std::to_string(text.size()) + " bytes)";
}

}  // namespace mj
