#pragma once
#include <optional>
#include <string>

#include "services/configs/ColorConfig.h"

// Small pieces of rich-text markup and colours read from hexadecimal text.
namespace mj {

// "<img src=%s scale=%s rotate=%s  />".
std::string getImageText(const std::string& source, double scale = 1, double rotation = 0);
// "<div fontcolor=%s>%s</div>".
std::string getColorText(const std::string& color = "#ff0000", const std::string& text = "");
// "<font size='%s' face='%s' color='%s'>%s</font>" for the engine's XML rich-text widget.
std::string getTextWithFontFromat(const std::string& text = "", const std::string& color = "#111111",
                                  double size = 24, const std::string& face = "");
// Player-chosen text made safe for markup and "#key#" values: "<" and ">" become "＜" and "＞", so
// the text can never form a tag.
std::string escapeMarkupText(const std::string& text);
// Red, green and blue from the last six characters read as hexadecimal pairs, alpha 255;
// nothing when a pair is not hexadecimal.
std::optional<ConfigColor> convertColor(const std::string& text);

}  // namespace mj
