#pragma once
#include <string>

namespace mj {

// The VIP badge's text: the yellow digit atlas's "v", "i", "p", a blank and the level, each
// image at the given scale, as rich-text markup.
inline std::string vipDigitsMarkup(int level, float scale) {
  const std::string scaled = " scale=" + std::to_string(scale) + " />";
  std::string markup;
  for (const char* part : {"v", "i", "p"}) markup += std::string("<img src='#jiesuan_num_yellow_") + part + ".png'" + scaled;
  return markup + " <img src='#jiesuan_num_yellow_" + std::to_string(level) + ".png'" + scaled;
}

}  // namespace mj
