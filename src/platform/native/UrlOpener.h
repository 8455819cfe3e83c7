#pragma once
#include <string>

#include "platform/base/HostSlot.h"

namespace pf {

// Hands an address to the system, which opens it in the browser or in the app that owns its scheme
// ("weixin://" brings up that app). The desktop program binds the SDL opener at start-up; while
// none is bound, addresses are only logged, so tests and tools never launch a browser.
class UrlOpener : public HostSlot<UrlOpener> {
 public:
  virtual ~UrlOpener() = default;
  // Whether the system took the address.
  virtual bool open(const std::string& url);
};

}  // namespace pf
