/*
 * Stateless helpers for the network layer: building and uploading HTTP requests, percent-encoding,
 * cookie text in both directions, and connection queries passed to the platform. The last part
 * serves the delivery of answers: HttpClient hands its finished answers to
 * deliverAfterTestNetDelay, which runs them at once or holds them back by a stored test delay, and
 * asks isLogOn before dumping data.
 */
#include "services/network/NetworkUtils.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>
#include <vector>

#include "services/network/NetServices.h"
#include "services/utils/DebugSwitches.h"
#include "platform/engine/Director.h"
#include "platform/net/NetworkStatus.h"

namespace mj::network {
namespace {

// Takes an unsigned char because std::isalnum is undefined for negative values, which bytes above
// 127 would be as a signed char.
bool isUnreserved(unsigned char c) {
  return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

// The -1 for a character that is no hex digit is what urlDecode tests for.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The text a cookie value gives: texts as they are, numbers and flags written out.
std::optional<std::string> cookieValueText(const pf::Table& value) {
  if (value.is_string()) return value.get<std::string>();
  // For example true gives "true" and 12 gives "12"; null, lists and tables give none, and
  // makeCookieString leaves such a cookie out.
  if (value.is_boolean() || value.is_number()) return value.dump();
  return std::nullopt;
}

// The carriage return is stripped too, so lines ending in CR LF parse like those ending in LF.
std::string_view trimmed(std::string_view line) {
  // Tabs separate fields, so a trailing tab (an empty value) is kept.
  const auto isSpace = [](char c) { return c == ' ' || c == '\r' || c == '\n'; };
  while (!line.empty() && isSpace(line.front())) line.remove_prefix(1);
  while (!line.empty() && isSpace(line.back())) line.remove_suffix(1);
  return line;
}

bool isYes(std::string_view field) {
  std::string lower(field);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower == "yes" || lower == "true";
}

// The seven fields of a cookie line; the seventh is the rest of the line. None with fewer.
std::optional<std::vector<std::string_view>> cookieFields(std::string_view line) {
  // The fields are views into the caller's text, which must outlive them.
  std::vector<std::string_view> fields;
  // Six tabs must be found; further tabs stay in the seventh field, so a value may itself contain
  // tabs.
  while (fields.size() < 6) {
    const auto tab = line.find('\t');
    if (tab == std::string_view::npos) return std::nullopt;
    fields.push_back(line.substr(0, tab));
    line.remove_prefix(tab + 1);
  }
  fields.push_back(line);
  return fields;
}

// The entire field must be a number that fits: "12" gives 12, while "", "12x", "+5" and an
// overflowing number give none.
std::optional<std::int64_t> wholeNumber(std::string_view field) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (field.empty() || error != std::errc() || end != field.data() + field.size()) return std::nullopt;
  return value;
}

// The colon and percent sign let an address such as "fe80::1%en0" through; a slash fails, so a
// full URL is no host name.
bool isHostNameText(const std::string& host) {
  if (host.empty() || host.size() > 253) return false;
  return std::all_of(host.begin(), host.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == ':' || c == '%';
  });
}

}  // namespace

// The method is matched by exact capitals: "post" gives null, as does any method besides GET and
// POST. The request is returned unsent, so the caller can still set headers and data.
std::shared_ptr<pf::HttpRequest> createHTTPRequest(pf::HttpRequest::Callback callback, const std::string& url,
                                                   const std::string& method) {
  if (method.empty() || method == "GET") {
    return pf::HttpRequest::create(pf::HttpRequest::Method::Get, url, std::move(callback));
  }
  if (method == "POST") return pf::HttpRequest::create(pf::HttpRequest::Method::Post, url, std::move(callback));
  return nullptr;
}

pf::Result<std::shared_ptr<pf::HttpRequest>> uploadFile(pf::HttpRequest::Callback callback, const std::string& url,
                                                        const std::optional<UploadFileData>& fileData) {
  using Outcome = pf::Result<std::shared_ptr<pf::HttpRequest>>;
  if (!fileData) return Outcome::failure("Need file datas!");
  auto request = pf::HttpRequest::create(pf::HttpRequest::Method::Post, url, std::move(callback));
  request->addFormFile(fileData->fileFieldName, fileData->filePath, fileData->contentType);
  for (const auto& [name, value] : fileData->extra) request->addFormField(name, value);
  if (!request->send()) {
    const std::string& why = request->getErrorMessage();
    return Outcome::failure(why.empty() ? "the upload could not start" : why);
  }
  // Success means only that the upload has started; how it ends is reported to the callback.
  return Outcome::success(request);
}

std::string urlEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    // Without the unsigned cast a byte above 127 could be negative, and the shift below would
    // index outside kHex.
    const auto c = static_cast<unsigned char>(ch);
    if (isUnreserved(c)) {
      out.push_back(ch);
    } else {
      out.push_back('%');
      // The high four bits come first: a space is 0x20, giving 2 and 0, so "%20".
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0x0f]);
    }
  }
  return out;
}

std::string urlDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both digits must lie inside the text. A cut-off or malformed escape such as "%4" or "%zz"
    // leaves low at -1 and is copied as it stands; a plus sign also stays a plus.
    const int high = text[i] == '%' && i + 2 < text.size() ? hexValue(text[i + 1]) : -1;
    const int low = high >= 0 ? hexValue(text[i + 2]) : -1;
    if (low < 0) {
      out.push_back(text[i]);
      continue;
    }
    // "%41" gives 4 * 16 + 1 = 65, the letter A. Output is not scanned again, so "%2541" becomes
    // "%41".
    out.push_back(static_cast<char>(high * 16 + low));
    // Skips the two digits; the loop's own step passes the percent sign.
    i += 2;
  }
  return out;
}

std::string makeCookieString(const pf::Table& cookies) {
  std::string out;
  if (!cookies.is_object()) return out;
  for (auto it = cookies.begin(); it != cookies.end(); ++it) {
    const pf::Table& entry = it.value();
    // An entry may be a plain value or a table as parseCookie makes it, of which only "value" is
    // used: {"a": 1, "b": {"value": "x y"}} gives "a=1; b=x%20y".
    const auto value = cookieValueText(entry.is_object() ? entry.value("value", pf::Table()) : entry);
    if (!value) continue;
    if (!out.empty()) out += "; ";
    out += it.key() + "=" + urlEncode(*value);
  }
  return out;
}

pf::Table parseCookie(const std::string& text) {
  pf::Table cookies = pf::Table::object();
  std::string_view rest = text;
  while (!rest.empty()) {
    const auto end = rest.find('\n');
    const std::string_view line = trimmed(rest.substr(0, end));
    // The rest must advance before any continue below, or a skipped line would be read forever.
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (line.empty()) continue;
    const auto fields = cookieFields(line);
    // The fifth field must be a whole number; comment lines and other text without the seven
    // fields are dropped here as well.
    const auto expire = fields ? wholeNumber((*fields)[4]) : std::nullopt;
    if (!expire) continue;
    const std::string name((*fields)[5]);
    // Cookies are keyed by name alone, so a later line with the same name replaces the earlier
    // one, whatever its domain or path.
    cookies[name] = {{"domain", std::string((*fields)[0])}, {"access", isYes((*fields)[1])},
                     {"path", std::string((*fields)[2])},   {"secure", isYes((*fields)[3])},
                     {"expire", *expire},                    {"name", name},
                     {"value", urlDecode((*fields)[6])}};
  }
  return cookies;
}

bool isLocalWiFiAvailable() { return pf::NetworkStatus::isLocalWiFiAvailable(); }

bool isInternetConnectionAvailable() { return pf::NetworkStatus::isInternetConnectionAvailable(); }

int getInternetConnectionStatus() { return pf::NetworkStatus::getInternetConnectionStatus(); }

bool isHostNameReachable(const std::string& hostName) {
  // Ill-formed names are answered here with false and do not reach the platform query.
  if (!isHostNameText(hostName)) {
    print_app("ERROR network.isHostNameReachable() - invalid hostname %s", hostName);
    return false;
  }
  return pf::NetworkStatus::isHostNameReachable(hostName);
}

namespace {

// The persisted hold-back in seconds; 0 when there is none.
double testNetDelay() {
  // A release build does not read the stored value at all. Elsewhere a value that is not a number,
  // or not above 0, means no delay.
  if constexpr (!kIsRelease) {
    const pf::Table delay = netServices().getLocalValue("testNetDelay");
    if (delay.is_number() && delay.get<double>() > 0) return delay.get<double>();
  }
  return 0;
}

}  // namespace

// Without a delay, deliver runs before this returns; with one, the scheduler runs it later. It
// must therefore own what it uses, and callers must not count on either order. The delay is read
// anew at each call, so a changed value applies from the next delivery.
void deliverAfterTestNetDelay(std::function<void()> deliver) {
  const double delay = testNetDelay();
  if (delay > 0) {
    pf::Director::getInstance().getScheduler().scheduleOnce(std::move(deliver), static_cast<float>(delay));
    return;
  }
  deliver();
}

bool holdsBackForTestNetDelay() { return testNetDelay() > 0; }

bool isLogOn(LogFamily family) {
  // Release builds answer false whatever the switches say; in other builds a log that does not
  // exist counts as off.
  if constexpr (kIsRelease) return false;
  Log* log = Log::get();
  return log && log->isFamilyOn(family);
}

}  // namespace mj::network
