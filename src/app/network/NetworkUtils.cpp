/*
 * Helpers shared by the network code: they build HTTP requests, delay deliveries in developer
 * builds and tell whether a log family writes.
 */
#include "app/network/NetworkUtils.h"

#include "app/network/NetServices.h"
#include "app/utils/DebugSwitches.h"
#include "platform/engine/Director.h"

namespace mj::network {

std::shared_ptr<pf::HttpRequest> createHTTPRequest(pf::HttpRequest::Callback callback, const std::string& url,
                                                   const std::string& method) {
  // The comparison is case-sensitive, so "post" yields no request and callers must be ready for
  // null.
  if (method.empty() || method == "GET") {
    return pf::HttpRequest::create(pf::HttpRequest::Method::Get, url, std::move(callback));
  }
  if (method == "POST") return pf::HttpRequest::create(pf::HttpRequest::Method::Post, url, std::move(callback));
  return nullptr;
}

void deliverAfterTestNetDelay(std::function<void()> deliver) {
  if constexpr (!kIsRelease) {
    pf::Table delay = netServices().getLocalValue("testNetDelay");
    // A missing or non-numeric value means no delay; 0.5 hands the callback to the scheduler for
    // half a second.
    if (delay.is_number() && delay.get<double>() > 0) {
      pf::Director::getInstance().getScheduler().scheduleOnce(std::move(deliver), delay.get<float>());
      // The callback has been moved away by now, so control must not reach the direct call below.
      return;
    }
  }
  deliver();
}

bool isLogOn(LogFamily family) {
  if constexpr (kIsRelease) return false;
  Log* log = Log::get();
  return log && log->isFamilyOn(family);
}

}  // namespace mj::network
