/*
 * Holds the request's settings and state and leaves the transfer itself to HttpService. A set
 * `easy_` marks an exchange under way: send refuses then, and abort acts only then.
 */
#include "platform/net/HttpRequest.h"

#include "platform/net/HttpService.h"

namespace pf {

std::shared_ptr<HttpRequest> HttpRequest::create(Method method, std::string url, Callback onDone) {
  // Shared ownership from the start is what lets send call shared_from_this.
  return std::shared_ptr<HttpRequest>(new HttpRequest(method, std::move(url), std::move(onDone)));
}

void HttpRequest::setRequestHeader(const std::string& name, const std::string& value) {
  headers_.emplace_back(name, value);
}

void HttpRequest::addFormFile(const std::string& name, const std::string& path, const std::string& contentType) {
  form_.push_back({name, path, true, contentType});
}

void HttpRequest::addFormField(const std::string& name, const std::string& value) {
  form_.push_back({name, value, false, ""});
}

bool HttpRequest::send() {
  if (easy_) return false;  // already under way
  // Clears what an earlier exchange left, while headers, body and form parts stay for the new one.
  readyState_ = kLoading;
  status_ = 0;
  response_.clear();
  error_.clear();
  failure_ = Failure::None;
  received_ = 0;
  return HttpService::getInstance().start(shared_from_this());
}

void HttpRequest::abort() {
  if (easy_) HttpService::getInstance().stop(*this);
}

}  // namespace pf
