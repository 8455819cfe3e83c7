#pragma once
#include "platform/ui/FontMetrics.h"

namespace pf {

// Every character advances by the font size times a fixed ratio and a line is the font size high,
// whatever the script or face.
class FixedAdvanceFont : public FontMetrics {
 public:
  explicit FixedAdvanceFont(float advanceRatio = 1.0f) : ratio_(advanceRatio) {}
  float measureWidth(const std::string& utf8, float fontSize, const std::string& fontFile) const override;
  float lineHeight(float fontSize, const std::string& fontFile) const override;

 private:
  float ratio_;
};

}  // namespace pf
