#include "platform/net/HttpService.h"

#include <curl/curl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/PlatformLog.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "platform/net/HttpRequest.h"

namespace pf {
namespace {

std::unique_ptr<HttpService>& instance() {
  static std::unique_ptr<HttpService> service;
  return service;
}

// Adds the form's parts to a MIME post; the path of the first file that cannot be read, if any.
std::optional<std::string> fillForm(curl_mime* mime, const std::vector<HttpRequest::FormPart>& form) {
  for (const HttpRequest::FormPart& part : form) {
    curl_mimepart* added = curl_mime_addpart(mime);
    curl_mime_name(added, part.name.c_str());
    if (!part.isFile) {
      curl_mime_data(added, part.value.data(), part.value.size());
      continue;
    }
    if (curl_mime_filedata(added, part.value.c_str()) != CURLE_OK) return part.value;
    if (!part.contentType.empty()) curl_mime_type(added, part.contentType.c_str());
  }
  return std::nullopt;
}

// A new or emptied file that is written only where it stands: a symbolic link in its place or on a
// folder of the data folder on its way is refused.
FILE* openResponseFile(const std::string& path, std::string& error) {
  const Result<int> opened = FileUtils::getInstance().openForWriting(path, FileUtils::WriteMode::Truncate);
  if (!opened) {
    error = "cannot write " + path + ": " + opened.error();
    return nullptr;
  }
  FILE* file = ::fdopen(opened.value(), "wb");
  if (!file) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    ::close(opened.value());
  }
  return file;
}

double frameClock() { return Director::getInstance().getScheduler().getTime(); }

}  // namespace

std::size_t HttpService::receive(char* data, std::size_t size, std::size_t count, void* request) {
  HttpRequest& r = *static_cast<HttpRequest*>(request);
  const std::size_t bytes = size * count;
  // Returning less than was given stops the transfer with a write error.
  if (r.maxResponse_ > 0 && bytes > r.maxResponse_ - r.received_) {
    r.failure_ = HttpRequest::Failure::TooLong;
    return 0;
  }
  if (r.file_) {
    if (std::fwrite(data, 1, bytes, static_cast<FILE*>(r.file_)) != bytes) {
      r.failure_ = HttpRequest::Failure::Storage;
      r.error_ = "cannot write " + r.responseFile_ + ": " + std::strerror(errno);
      return 0;
    }
  } else {
    r.response_.append(data, bytes);
  }
  r.received_ += bytes;
  return bytes;
}

HttpService& HttpService::getInstance() {
  auto& s = instance();
  if (!s) s.reset(new HttpService());
  return *s;
}

void HttpService::reset() {
  if (instance()) Director::getInstance().getScheduler().unscheduleAllForTarget(instance().get());
  instance().reset();
}

// Requests in flight move forward once per frame, on the frame loop's scheduler.
void HttpService::pollEveryFrame(bool on) {
  Scheduler& scheduler = Director::getInstance().getScheduler();
  scheduler.unscheduleAllForTarget(this);
  if (on) scheduler.schedule([this](float) { poll(); }, this, 0);
}

HttpService::HttpService() {
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  (void)initialised;
  multi_ = curl_multi_init();
}

HttpService::~HttpService() {
  std::vector<std::shared_ptr<HttpRequest>> pending;
  for (auto& [easy, request] : active_) pending.push_back(request);
  for (auto& request : pending) stop(*request);
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

bool HttpService::start(const std::shared_ptr<HttpRequest>& request) {
  CURL* easy = curl_easy_init();
  if (!easy) return false;
  HttpRequest& r = *request;
  curl_easy_setopt(easy, CURLOPT_URL, r.url_.c_str());
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // https always checks the peer's certificate and name; no request may turn that off.
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &r);
  // A declared length over the bound fails before any of the body is read.
  if (r.maxResponse_ > 0) curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxResponse_));
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &r);
  if (r.timeout_ > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeout_ * 1000));
  r.easy_ = easy;
  r.windowStart_ = frameClock();
  r.windowBytes_ = 0;
  if (!r.responseFile_.empty()) {
    r.file_ = openResponseFile(r.responseFile_, r.error_);
    if (!r.file_) {
      stop(r);
      r.failure_ = HttpRequest::Failure::Storage;
      return false;
    }
  }
  if (r.method_ == HttpRequest::Method::Post && !r.form_.empty()) {
    curl_mime* mime = curl_mime_init(easy);
    r.mime_ = mime;
    if (const std::optional<std::string> unreadable = fillForm(mime, r.form_)) {
      stop(r);
      r.error_ = "cannot read the file " + *unreadable;
      return false;
    }
    curl_easy_setopt(easy, CURLOPT_MIMEPOST, mime);
  } else if (r.method_ == HttpRequest::Method::Post) {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body_.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body_.size()));
  }
  curl_slist* headers = nullptr;
  for (const auto& [name, value] : r.headers_) headers = curl_slist_append(headers, (name + ": " + value).c_str());
  // A posted body goes at once, without a "100 continue" round trip.
  if (r.method_ == HttpRequest::Method::Post) headers = curl_slist_append(headers, "Expect:");
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  r.headerList_ = headers;
  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
    stop(r);
    return false;
  }
  active_[easy] = request;
  pollEveryFrame(true);
  return true;
}

void HttpService::stop(HttpRequest& request) {
  auto* easy = static_cast<CURL*>(request.easy_);
  if (!easy) return;
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy);
  curl_easy_cleanup(easy);
  curl_slist_free_all(static_cast<curl_slist*>(request.headerList_));
  curl_mime_free(static_cast<curl_mime*>(request.mime_));
  // What the file still buffered is written here: a body that did not reach the disk is no answer.
  if (request.file_ && std::fclose(static_cast<FILE*>(request.file_)) != 0 && request.status_ != 0) {
    request.status_ = 0;
    request.failure_ = HttpRequest::Failure::Storage;
    request.error_ = "cannot write " + request.responseFile_ + ": " + std::strerror(errno);
  }
  request.file_ = nullptr;
  request.easy_ = nullptr;
  request.headerList_ = nullptr;
  request.mime_ = nullptr;
  active_.erase(easy);  // may release the request: nothing of it is used after this
}

namespace {

// The transfer failed because the server could not be reached or went silent, not because of the
// request the client made.
bool unreachable(int curlCode) {
  switch (curlCode) {
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
      return true;
    default:
      return false;
  }
}

}  // namespace

void HttpService::finish(HttpRequest& request, int curlCode) {
  long status = 0;
  curl_easy_getinfo(static_cast<CURL*>(request.easy_), CURLINFO_RESPONSE_CODE, &status);
  request.status_ = curlCode == CURLE_OK ? status : 0;
  request.readyState_ = HttpRequest::kDone;
  if (curlCode == CURLE_OK) return;
  if (request.failure_ == HttpRequest::Failure::Storage) return;  // its reason is given
  if (request.maxResponse_ > 0 && (curlCode == CURLE_WRITE_ERROR || curlCode == CURLE_FILESIZE_EXCEEDED)) {
    request.response_.clear();  // a part of an answer is no answer
    request.failure_ = HttpRequest::Failure::TooLong;
    request.error_ = "the answer is longer than " + std::to_string(request.maxResponse_) + " bytes";
  } else {
    request.failure_ = HttpRequest::Failure::Transfer;
    request.error_ = curl_easy_strerror(static_cast<CURLcode>(curlCode));
    request.unreachable_ = unreachable(curlCode);
  }
}

// Each stall window must bring its bytes; one that does not ends the exchange.
bool HttpService::stalled(HttpRequest& request, double now) {
  if (request.stallSeconds_ <= 0 || request.readyState_ == HttpRequest::kDone) return false;
  if (now - request.windowStart_ < request.stallSeconds_) return false;
  if (request.received_ - request.windowBytes_ >= request.stallMinBytes_) {
    request.windowStart_ = now;
    request.windowBytes_ = request.received_;
    return false;
  }
  request.status_ = 0;
  request.readyState_ = HttpRequest::kDone;
  request.response_.clear();
  request.failure_ = HttpRequest::Failure::Stalled;
  char why[96];
  std::snprintf(why, sizeof why, "stalled: fewer than %zu bytes in %g s", request.stallMinBytes_, request.stallSeconds_);
  request.error_ = why;
  return true;
}

void HttpService::poll() {
  int running = 0;
  curl_multi_perform(static_cast<CURLM*>(multi_), &running);
  std::vector<std::shared_ptr<HttpRequest>> done;
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(static_cast<CURLM*>(multi_), &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    auto it = active_.find(msg->easy_handle);
    if (it == active_.end()) continue;
    std::shared_ptr<HttpRequest> request = it->second;
    finish(*request, msg->data.result);
    done.push_back(request);
  }
  const double now = frameClock();
  for (auto& [easy, request] : active_) {
    if (stalled(*request, now)) done.push_back(request);
  }
  // Handles are released before any callback runs, so a callback may send new requests freely.
  for (auto& request : done) stop(*request);
  if (active_.empty()) pollEveryFrame(false);
  for (auto& request : done) {
    if (!request->error_.empty()) {
      // The query may carry a signature: only the address is logged. A server out of reach is the
      // network's weather, which every caller answers; anything else is the client's own fault.
      platformLog(request->unreachable_ ? LogLevel::Info : LogLevel::Error,
                  "HttpRequest " + request->url_.substr(0, request->url_.find('?')) + ": " + request->error_);
    }
    if (request->onDone_) request->onDone_(request);
  }
}

}  // namespace pf
