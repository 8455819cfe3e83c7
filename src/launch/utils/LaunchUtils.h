#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Table.h"
#include "platform/engine/Node.h"
#include "platform/net/HttpRequest.h"

namespace mj::launch {

// How long a request may take and how long its answer may be; 0 bounds neither. With a response
// file the body goes to that file instead of memory; with a stall time the request fails when fewer
// than stallMinBytes arrive in any stallSeconds.
struct HttpLimits {
  std::size_t maxResponseBytes = 0;
  double timeoutSeconds = 0;
  std::string responseFile;
  double stallSeconds = 0;
  std::size_t stallMinBytes = 0;
};

// The launcher's own utilities: files, HTTP requests, digests, layouts, version codes, dates and
// JSON. Where the app's utilities do exactly the same, these pass on to them.
class LaunchUtils {
 public:
  struct VersionCode {
    std::int64_t code = 0;
    bool hasLetter = false;  // a part was not a number
    bool operator==(const VersionCode&) const = default;
  };

  // The whole file found through the search paths; nothing (logged "file not exit: %s") when none.
  static std::optional<std::string> readFile(const std::string& path);
  static bool isFileExists(const std::string& path);
  static bool createDirectory(const std::string& path);
  static bool removeDirectory(const std::string& path);
  static bool removeFile(const std::string& path);
  // Replaces the file's content (a new file renamed over it); false and the reason when it cannot
  // be written.
  static bool writeFile(const std::string& path, const std::string& text, std::string* error = nullptr);
  // Appends where the file stands; a link in its place is refused.
  static bool appendToFile(const std::string& path, const std::string& text, std::string* error = nullptr);

  // Sends a request of method "GET" or "POST" at once and returns it; the callback gets it when it
  // completes. Another method is logged and gives nothing, and so does a request that could not be
  // sent (its callback never runs).
  using HttpCallback = std::function<void(const std::shared_ptr<pf::HttpRequest>&)>;
  static std::shared_ptr<pf::HttpRequest> createHTTPRequest(HttpCallback callback, const std::string& url,
                                                            const std::string& method = "GET",
                                                            const std::vector<std::pair<std::string, std::string>>& headers = {},
                                                            const std::string& body = "", HttpLimits limits = {});
  // A query value with every byte but the unreserved ones written as %XX.
  static std::string urlEncode(const std::string& value);
  // True when the request completed with an HTTP status from 200 to 206.
  static bool isReceived(const pf::HttpRequest& request);

  // Everything before the last "/" (the last component) of a path ending in a file name with an
  // extension; nothing otherwise.
  static std::optional<std::string> getPathFromFullpath(const std::string& path);
  static std::optional<std::string> getFilenameFromFullpath(const std::string& path);

  // The text form of the installed file list: "local <name> = {...}\nreturn <name>". Texts are
  // written as key = "value", tables nested (a list's tables without keys), numbers and booleans
  // left out, nothing escaped.
  static std::string tableToString(const pf::Table& table, const std::string& name);

  // One zlib stream inflated, logged "解压成功"; nothing, logged "解压失败", when the bytes are not
  // one whole stream (a cut-off list is never read in part).
  static std::optional<std::string> unzip(std::string_view bytes);
  // The text deflated to one finished stream, logged "压缩成功"; nothing, logged "压缩失败", when
  // it cannot be.
  static std::optional<std::string> dozip(std::string_view text);

  // 32 lower-case hexadecimal characters, the case the version service and file lists write.
  static std::string md5(const std::string& text);
  static pf::NodePtr getCcsViewByName(const std::string& name);

  // Each part of "2.10.1" taken as a number (or the code of its first character, which sets the
  // letter flag): code = code * 100 + part, so "2.10.1" gives 21001. A part of any length of digits
  // is a number; a code past the largest the type holds stays at that largest.
  static VersionCode versionToCode(const std::string& version);
  // Whether `candidate` is a later version than `installed`: both with letters or both without, and
  // the first part that differs (missing parts count as 0) is larger. Parts are compared one by one,
  // because the packed code cannot hold a part of 100 or more ("3.0" packs to 300, "2.10.2" to
  // 21002).
  static bool isNewerVersion(const std::string& candidate, const std::string& installed);

  // Ends the engine's main loop (the desktop process ends with it).
  static void exit();
  // Local time as "%04d-%02d-%02d %02d:%02d:%02d".
  static std::string dateString(std::int64_t time = 0);
  // The local time (seconds 0) of a 16-character "year-month-day hour:minute"; nothing, with the
  // log line "ERROR dateStringToTimestamp not string" or "... len not 16", for anything else.
  static std::optional<std::int64_t> dateStringToTimestamp(const pf::Table& text);
  // Runs the operation; an error it raises goes to the handler, with its message, and no further.
  static void tryCatch(const std::function<void()>& operation,
                       const std::function<void(const std::string& error)>& handler = {});
  // The decoded value; the default for a missing or empty text or one that does not decode.
  static pf::Table jsonDecode(const std::optional<std::string>& text, const pf::Table& defaultValue = nullptr);
  static std::string jsonEncode(const pf::Table& value, const std::string& defaultValue = "");

 private:
  static std::vector<std::string> versionParts(const std::string& version);
  static std::string tableForm(const pf::Table& table);
};

}  // namespace mj::launch
