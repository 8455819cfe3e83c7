#include "platform/net/HttpService.h"

#include <curl/curl.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/base/PlatformLog.h"
#include "platform/engine/Director.h"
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

}  // namespace

std::size_t HttpService::receive(char* data, std::size_t size, std::size_t count, void* request) {
  HttpRequest& r = *static_cast<HttpRequest*>(request);
  const std::size_t bytes = size * count;
  // Returning less than was given stops the transfer with a write error.
  if (r.maxResponse_ > 0 && bytes > r.maxResponse_ - r.response_.size()) return 0;
  r.response_.append(data, bytes);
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
  request.easy_ = nullptr;
  request.headerList_ = nullptr;
  request.mime_ = nullptr;
  active_.erase(easy);  // may release the request: nothing of it is used after this
}

void HttpService::finish(HttpRequest& request, int curlCode) {
  long status = 0;
  curl_easy_getinfo(static_cast<CURL*>(request.easy_), CURLINFO_RESPONSE_CODE, &status);
  request.status_ = curlCode == CURLE_OK ? status : 0;
  request.readyState_ = HttpRequest::kDone;
  if (curlCode == CURLE_OK) return;
  if (request.maxResponse_ > 0 && (curlCode == CURLE_WRITE_ERROR || curlCode == CURLE_FILESIZE_EXCEEDED)) {
    request.response_.clear();  // a part of an answer is no answer
    request.error_ = "the answer is longer than " + std::to_string(request.maxResponse_) + " bytes";
  } else {
    request.error_ = curl_easy_strerror(static_cast<CURLcode>(curlCode));
  }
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
  // Handles are released before any callback runs, so a callback may send new requests freely.
  for (auto& request : done) stop(*request);
  if (active_.empty()) pollEveryFrame(false);
  for (auto& request : done) {
    if (!request->error_.empty()) {
      // The query may carry a signature: only the address is logged.
      platformLog(LogLevel::Error, "HttpRequest " + request->url_.substr(0, request->url_.find('?')) + ": " +
                                       request->error_);
    }
    if (request->onDone_) request->onDone_(request);
  }
}

}  // namespace pf
