/*
 * Answers layout's questions about text size through one shared back end: the one given to use, or
 * a TrueType one that asks FontCache on each call with the size rounded to a whole number.
 */
#include "platform/ui/FontMetrics.h"

#include <cmath>

#include "platform/render/Font.h"

namespace pf {

namespace {
// Sizes from the face the labels draw with.
class TrueTypeMetrics : public FontMetrics {
 public:
  float measureWidth(const std::string& utf8, float fontSize, const std::string& fontFile) const override {
    FontPtr font = FontCache::getInstance().get(fontFile, static_cast<int>(std::lround(fontSize)));
    return font ? static_cast<float>(font->measureWidth(utf8)) : 0.0f;
  }
  float lineHeight(float fontSize, const std::string& fontFile) const override {
    FontPtr font = FontCache::getInstance().get(fontFile, static_cast<int>(std::lround(fontSize)));
    // Without a face, text is 0 wide but a line keeps the font size as its height.
    return font ? static_cast<float>(font->lineHeight()) : fontSize;
  }
};

FontMetricsPtr& selected() {
  static FontMetricsPtr metrics;
  return metrics;
}
}  // namespace

// Do not keep the reference across a call to use, which may release the object behind it.
const FontMetrics& FontMetrics::current() {
  static const TrueTypeMetrics trueType;
  if (selected()) return *selected();
  return trueType;
}

void FontMetrics::use(FontMetricsPtr metrics) { selected() = std::move(metrics); }

}  // namespace pf
