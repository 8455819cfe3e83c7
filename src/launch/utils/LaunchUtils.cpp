/*
 * Gives the launcher its file access, HTTP requests, version comparison, text forms, dates and
 * JSON. Much of it passes on to the platform classes or the app's Utils, adding log lines and a
 * plain failure result: false, a null pointer, an empty optional or the caller's default. The
 * methods are static and share no changing state. Versions are split by versionParts();
 * versionToCode() packs the parts into one number, while isNewerVersion() compares them one by
 * one.
 */
#include "launch/utils/LaunchUtils.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <limits>
#include <regex>
#include <string_view>

#include "services/utils/LogSecrets.h"
#include "services/utils/TimeFunctions.h"
#include "services/utils/Utils.h"
#include "launch/utils/LaunchLog.h"
#include "platform/base/Json.h"
#include "platform/base/Md5.h"
#include "platform/files/FileUtils.h"
#include "platform/files/Zip.h"

namespace mj::launch {
namespace {

// An empty part is not a number, so "1..2" gets the letter flag from its middle part. The cast is
// needed because isdigit() is undefined for negative char values.
bool isNumber(const std::string& part) {
  return !part.empty() &&
         std::all_of(part.begin(), part.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

constexpr std::int64_t kLargestCode = std::numeric_limits<std::int64_t>::max();

// code * 100 + value, held at the largest code instead of running past it.
std::int64_t packed(std::int64_t code, std::int64_t value) {
  // Dividing the limit instead of multiplying the code keeps the test itself from overflowing.
  // Values passed in are never negative.
  if (code > (kLargestCode - value) / 100) return kLargestCode;
  return code * 100 + value;
}

// The value a part stands for, and whether it was not a number.
std::pair<std::int64_t, bool> partValue(const std::string& part) {
  // Only the first character counts: "b3" gives 98, the code of "b". An empty part gives 0, and
  // both are flagged as not a number.
  if (!isNumber(part)) return {part.empty() ? 0 : static_cast<unsigned char>(part[0]), true};
  std::int64_t value = 0;
  for (char c : part) {
    // Tested before the multiplication, which would overflow otherwise. A number too long for the
    // type is held at the largest code and still counts as a number.
    if (value > (kLargestCode - (c - '0')) / 10) return {kLargestCode, false};
    value = value * 10 + (c - '0');
  }
  return {value, false};
}

// Two parts' order: numbers by their digits, so that no length is too long to compare.
int compareParts(const std::string& a, const std::string& b) {
  if (isNumber(a) && isNumber(b)) {
    // Leading zeros are cut, so "007" equals "7". For an all-zero part the search gives npos,
    // which min() turns into the size, leaving an empty text. Without leading zeros more digits
    // means a larger number, and equal lengths compare correctly as text: "10" is above "9" by
    // length, "12" above "11" by its last digit.
    const auto x = std::string_view(a).substr(std::min(a.find_first_not_of('0'), a.size()));
    const auto y = std::string_view(b).substr(std::min(b.find_first_not_of('0'), b.size()));
    if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    return x.compare(y) < 0 ? -1 : (x == y ? 0 : 1);
  }
  // Reached when at least one part is not a number. Both are then compared by value: "b" counts as
  // 98, so it comes after "12" and before "99".
  const std::int64_t x = partValue(a).first, y = partValue(b).first;
  return x < y ? -1 : (x == y ? 0 : 1);
}

// Nothing of the launcher's writes follows a link out of the data folder (see FileUtils).
bool written(bool ok, const std::string& path, std::string* error) {
  if (ok) return true;
  print_launch("can't open file:" + path);
  // The caller's text is touched only on failure; after a success it still holds whatever it held
  // before.
  if (error) *error = "can't open file:" + path;
  return false;
}

// A last component that is a file name with an extension.
bool endsInFileName(const std::string& path) {
  static const std::regex fileName(R"([^/]*\.[A-Za-z0-9]+$)");
  // Only the end of the path is tested: "a/b.dat" and ".dat" pass, while "a/b", "a/b." and "a.b/c"
  // do not, since the name part cannot contain a slash.
  return std::regex_search(path, fileName);
}

}  // namespace

std::optional<std::string> LaunchUtils::readFile(const std::string& path) {
  auto& files = pf::FileUtils::getInstance();
  if (!files.isFileExist(path)) {
    print_launch("file not exit: " + path);
    return std::nullopt;
  }
  return files.readFile(path);
}

bool LaunchUtils::isFileExists(const std::string& path) {
  auto& files = pf::FileUtils::getInstance();
  return files.isFileExist(path) || files.isDirectoryExist(path);
}

bool LaunchUtils::createDirectory(const std::string& path) {
  auto& files = pf::FileUtils::getInstance();
  if (!files.isDirectoryExist(path)) files.createDirectory(path);
  // The result comes from looking again, not from the creation call, so a directory that already
  // existed counts as success.
  return files.isDirectoryExist(path);
}

bool LaunchUtils::removeDirectory(const std::string& path) { return pf::FileUtils::getInstance().removeDirectory(path); }
bool LaunchUtils::removeFile(const std::string& path) { return pf::FileUtils::getInstance().removeFile(path); }

bool LaunchUtils::writeFile(const std::string& path, const std::string& text, std::string* error) {
  return written(pf::FileUtils::getInstance().writeDataToFile(text, path), path, error);
}

bool LaunchUtils::appendToFile(const std::string& path, const std::string& text, std::string* error) {
  return written(pf::FileUtils::getInstance().writeInPlace(text, path, pf::FileUtils::WriteMode::Append), path,
                 error);
}

std::shared_ptr<pf::HttpRequest> LaunchUtils::createHTTPRequest(
    HttpCallback callback, const std::string& url, const std::string& method,
    const std::vector<std::pair<std::string, std::string>>& headers, const std::string& body, HttpLimits limits) {
  // The comparison is exact, so "get" in lower case is refused too. Callers must expect a null
  // pointer.
  if (method != "GET" && method != "POST") {
    print_launch(".....error: network.createHTTPRequest method = " + method);
    return nullptr;
  }
  auto request = pf::HttpRequest::create(
      method == "POST" ? pf::HttpRequest::Method::Post : pf::HttpRequest::Method::Get, url,
      [callback = std::move(callback)](const std::shared_ptr<pf::HttpRequest>& done) {
        // The address may carry a signature; the log never shows it.
        print_launch("http status " + std::to_string(done->getStatusCode()) + " " + redactUrlSecrets(done->getUrl()));
        if (callback) callback(done);
      });
  // Headers, body and limits are all set before send(), which starts the request.
  for (const auto& [name, value] : headers) request->setRequestHeader(name, value);
  if (!body.empty()) request->setRequestData(body);
  // A limit of 0 skips its setter and leaves the request's own setting in place. stallMinBytes has
  // an effect only together with a stallSeconds above 0.
  if (limits.maxResponseBytes > 0) request->setMaxResponseSize(limits.maxResponseBytes);
  if (limits.timeoutSeconds > 0) request->setTimeout(limits.timeoutSeconds);
  if (!limits.responseFile.empty()) request->setResponseFile(limits.responseFile);
  if (limits.stallSeconds > 0) request->setStallLimit(limits.stallSeconds, limits.stallMinBytes);
  if (!request->send()) {
    print_launch(".....error: network.createHTTPRequest not sent: " + redactUrlSecrets(url) + " " +
                 request->getErrorMessage());
    return nullptr;
  }
  return request;
}

std::string LaunchUtils::urlEncode(const std::string& value) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Taking bytes as unsigned keeps c >> 4 between 0 and 15 for bytes from 128 up, so the index
  // stays inside the table. A space becomes %20, and the two UTF-8 bytes C3 A9 become %C3%A9.
  for (unsigned char c : value) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

bool LaunchUtils::isReceived(const pf::HttpRequest& request) {
  return request.getReadyState() == pf::HttpRequest::kDone && request.getStatusCode() >= 200 &&
         request.getStatusCode() <= 206;
}

std::optional<std::string> LaunchUtils::getPathFromFullpath(const std::string& path) {
  if (!endsInFileName(path)) return std::nullopt;
  const auto slash = path.rfind('/');
  // A bare file name gives an empty text, not an empty optional: "b.dat" gives "", "a/b.dat" gives
  // "a" without the slash.
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::optional<std::string> LaunchUtils::getFilenameFromFullpath(const std::string& path) {
  if (!endsInFileName(path)) return std::nullopt;
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string LaunchUtils::tableToString(const pf::Table& table, const std::string& name) {
  return "local " + name + " = " + tableForm(table) + "\nreturn " + name;
}

// Entries in the table's order; list entries are keyed by their position from 1.
std::string LaunchUtils::tableForm(const pf::Table& table) {
  std::string form = "{";
  std::size_t position = 0;
  for (auto it = table.begin(); it != table.end(); ++it) {
    // Counted for entries that are left out as well, so a list of 5 and "a" writes only the text,
    // under the key 2.
    ++position;
    const std::string key = table.is_array() ? std::to_string(position) : it.key();
    if (it->is_string()) {
      form += "\n\t" + key + " = \"" + it->get<std::string>() + "\",";
    } else if (it->is_structured()) {
      form += "\n" + (table.is_array() ? std::string() : key + " = ") + tableForm(*it) + ",";
    }
  }
  return form + "\n}";
}

std::optional<std::string> LaunchUtils::unzip(std::string_view bytes) {
  std::optional<std::string> text = pf::Zip::unzip(bytes);
  print_launch(text ? "解压成功" : "解压失败");
  return text;
}

std::optional<std::string> LaunchUtils::dozip(std::string_view text) {
  std::optional<std::string> bytes = pf::Zip::dozip(text);
  print_launch(bytes ? "压缩成功" : "压缩失败");
  return bytes;
}

std::string LaunchUtils::md5(const std::string& text) { return pf::md5Hex(text); }

pf::NodePtr LaunchUtils::getCcsViewByName(const std::string& name) { return Utils::getCcsViewByName(name); }

// The result has at least one part: an empty version gives one empty part, and "2." gives "2" and
// an empty one.
std::vector<std::string> LaunchUtils::versionParts(const std::string& version) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  while (true) {
    const auto dot = version.find('.', from);
    parts.push_back(version.substr(from, dot == std::string::npos ? std::string::npos : dot - from));
    if (dot == std::string::npos) break;
    from = dot + 1;
  }
  return parts;
}

// Packing starts from 0 and moves two decimal places per part: "2.10.1" goes through 2 and 210 to
// 21001. Once a part sets the letter flag, it stays set.
LaunchUtils::VersionCode LaunchUtils::versionToCode(const std::string& version) {
  VersionCode result;
  for (const std::string& part : versionParts(version)) {
    const auto [value, letter] = partValue(part);
    result.code = packed(result.code, value);
    result.hasLetter = result.hasLetter || letter;
  }
  return result;
}

bool LaunchUtils::isNewerVersion(const std::string& candidate, const std::string& installed) {
  // A version with letters and one without have no order here: the answer is false whichever of
  // them is the candidate.
  if (versionToCode(candidate).hasLetter != versionToCode(installed).hasLetter) return false;
  const auto a = versionParts(candidate);
  const auto b = versionParts(installed);
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    // The shorter version is filled up with "0", so "2.1" and "2.1.0" come out equal and neither
    // is newer.
    const int order = compareParts(i < a.size() ? a[i] : "0", i < b.size() ? b[i] : "0");
    if (order != 0) return order > 0;
  }
  return false;
}

void LaunchUtils::exit() { Utils::exit(); }

std::string LaunchUtils::dateString(std::int64_t time) {
  const std::time_t when = static_cast<std::time_t>(time);
  std::tm parts{};
  // localtime_r() fills the struct given to it, where localtime() would use a shared buffer.
  // tm_year counts from 1900 and tm_mon from 0, hence the additions below.
  localtime_r(&when, &parts);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", parts.tm_year + 1900, parts.tm_mon + 1,
                parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
  return text;
}

std::optional<std::int64_t> LaunchUtils::dateStringToTimestamp(const pf::Table& text) {
  if (!text.is_string()) {
    print_launch("ERROR dateStringToTimestamp not string");
    return std::nullopt;
  }
  // The mj:: prefix selects the free function; the bare name would find this member and call it
  // again without end.
  return mj::dateStringToTimestamp(text.get<std::string>());
}

void LaunchUtils::tryCatch(const std::function<void()>& operation,
                           const std::function<void(const std::string& error)>& handler) {
  Utils::tryCatch(operation, handler);
}

// A refusal is logged with its reason: the launcher goes on as if nothing had been answered.
pf::Table LaunchUtils::jsonDecode(const std::optional<std::string>& text, const pf::Table& defaultValue) {
  if (!text || text->empty()) {
    print_launch("jsonDecode: refused, no text");
    return defaultValue;
  }
  pf::Result<pf::Table> value = pf::readJson(*text);
  if (!value) {
    print_launch("jsonDecode: refused " + std::to_string(text->size()) + " bytes: " + value.error());
    return defaultValue;
  }
  return std::move(value).value();
}

std::string LaunchUtils::jsonEncode(const pf::Table& value, const std::string& defaultValue) {
  // value_or() covers an empty result from Utils, so the caller gets a text either way.
  return Utils::jsonEncode(value, defaultValue).value_or(defaultValue);
}

}  // namespace mj::launch
