#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/utils/Log.h"
#include "platform/base/Result.h"
#include "platform/base/Table.h"
#include "platform/net/HttpRequest.h"

namespace mj::network {

// An engine HTTP request for "GET" or "POST" (GET when the method is empty) whose answer is read as
// raw bytes; the callback gets the request once it completes. Not yet sent. Any other method: none.
std::shared_ptr<pf::HttpRequest> createHTTPRequest(pf::HttpRequest::Callback callback, const std::string& url,
                                                   const std::string& method = "GET");

// The file of a form upload and the form fields that go with it.
struct UploadFileData {
  std::string fileFieldName;
  std::string filePath;
  std::string contentType;  // empty: chosen by the file's name
  std::vector<std::pair<std::string, std::string>> extra;  // name and value of each field
};

// Posts the file as a form part and each extra pair as a form field, started at once; the callback
// gets the request once it completes. Fails with "Need file datas!" without file data, and with the
// reason when the file cannot be read or the request cannot start.
pf::Result<std::shared_ptr<pf::HttpRequest>> uploadFile(pf::HttpRequest::Callback callback, const std::string& url,
                                                        const std::optional<UploadFileData>& fileData);

// Every byte outside the unreserved characters (letters, digits, "-._~") as "%XX", so that UTF-8
// text and reserved characters pass through a query or a cookie unchanged.
std::string urlEncode(std::string_view text);
// "%XX" (either case) becomes its byte; everything else, "+" and a broken escape included, stays.
std::string urlDecode(std::string_view text);

// One "name=value" pair per entry, the value URL-encoded, the pairs joined by "; ". A table value
// contributes its `value`; an entry without a text, number or flag to give is left out.
std::string makeCookieString(const pf::Table& cookies);
// The cookies of a cookie file, keyed by name. A line has seven tab-separated fields: domain,
// access, path, secure, expire (whole number), name and value (URL-decoded); access and secure are
// true for "yes" or "true" in any case. Empty lines, and lines with fewer fields or an expire that
// is no whole number, are skipped.
pf::Table parseCookie(const std::string& text);

// The engine's network status queries, passed through.
bool isLocalWiFiAvailable();
bool isInternetConnectionAvailable();
int getInternetConnectionStatus();
// The engine's reachability query; a name that is no host name logs an error and gives false.
bool isHostNameReachable(const std::string& hostName);

// Developer builds hold back every answer and push by the persisted value "testNetDelay" seconds
// when it is above 0; otherwise `deliver` runs at once.
void deliverAfterTestNetDelay(std::function<void()> deliver);
// Whether deliverAfterTestNetDelay would hold back: when not, a caller may deliver in place.
bool holdsBackForTestNetDelay();

// Whether a log family writes; record dumps are built only then, as building one copies the record.
bool isLogOn(LogFamily family);

}  // namespace mj::network
