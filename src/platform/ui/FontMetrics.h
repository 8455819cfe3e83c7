#pragma once
#include <memory>
#include <string>

namespace pf {

class FontMetrics;
using FontMetricsPtr = std::shared_ptr<FontMetrics>;

// How much room text takes, for widget layout (text widgets, rich text, edit boxes). The default
// back end asks the TrueType face; tests switch to FixedAdvanceFont so layout arithmetic does not
// depend on the installed font.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  virtual float measureWidth(const std::string& utf8, float fontSize, const std::string& fontFile) const = 0;
  virtual float lineHeight(float fontSize, const std::string& fontFile) const = 0;

  static const FontMetrics& current();
  // nullptr goes back to the TrueType back end.
  static void use(FontMetricsPtr metrics);
};

}  // namespace pf
