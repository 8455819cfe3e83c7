/*
 * Counts characters, not bytes: "añb" at size 20 with a ratio of 0.5 is 30 wide.
 */
#include "platform/ui/FixedAdvanceFont.h"

#include "platform/ui/Utf8.h"

namespace pf {

float FixedAdvanceFont::measureWidth(const std::string& utf8, float fontSize, const std::string&) const {
  return static_cast<float>(Utf8::length(utf8)) * fontSize * ratio_;
}

float FixedAdvanceFont::lineHeight(float fontSize, const std::string&) const { return fontSize; }

}  // namespace pf
