#pragma once
#include <string>

#include "platform/native/UrlOpener.h"

namespace pf {

// The desktop's opener: SDL hands the address to the desktop's own opener (xdg-open on Linux).
class SdlUrlOpener : public UrlOpener {
 public:
  bool open(const std::string& url) override;
};

}  // namespace pf
