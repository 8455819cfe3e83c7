#pragma once
#include <string>

#include "platform/render/Image.h"

namespace pf {

// The picture shown for an image file or atlas frame that is missing: a box tinted by the name, with
// a frame and the name's stem written on it, so a screen without its art still shows what goes where.
class PlaceholderImage {
 public:
  // "res/image/bg_hall.png" -> "bg_hall"; "#btn_ok.png" -> "btn_ok".
  static std::string stemOf(const std::string& name);
  static Image create(const std::string& name);
};

}  // namespace pf
