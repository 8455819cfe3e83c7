#pragma once
#include <functional>
#include <memory>
#include <string>

#include "app/utils/Log.h"
#include "platform/net/HttpRequest.h"

namespace mj::network {

// An engine HTTP request for "GET" or "POST" (GET when the method is empty) whose answer is read as
// raw bytes; the callback gets the request once it completes. Not yet sent. Any other method: none.
std::shared_ptr<pf::HttpRequest> createHTTPRequest(pf::HttpRequest::Callback callback, const std::string& url,
                                                   const std::string& method = "GET");

// Developer builds hold back every answer and push by the persisted value "testNetDelay" seconds
// when it is above 0; otherwise `deliver` runs at once.
void deliverAfterTestNetDelay(std::function<void()> deliver);

// Whether a log family writes; record dumps are built only then, as building one copies the record.
bool isLogOn(LogFamily family);

}  // namespace mj::network
