/*
 * The fallback opener: it logs the address and reports it as not taken.
 */
#include "platform/native/UrlOpener.h"

#include "platform/base/PlatformLog.h"

namespace pf {

bool UrlOpener::open(const std::string& url) {
  platformLog(LogLevel::Info, "UrlOpener: no opener bound, not opening " + url);
  return false;
}

}  // namespace pf
