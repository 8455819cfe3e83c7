#pragma once
#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pf {

// One HTTP exchange carried by libcurl's multi interface. Sending hands it to the HttpService,
// which keeps it alive until it completes; the completion callback runs inside HttpService::poll,
// on the thread that polls (the main thread).
class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
 public:
  enum class Method { Get, Post };
  enum ReadyState { kUnsent = 0, kOpened = 1, kLoading = 3, kDone = 4 };
  using Callback = std::function<void(const std::shared_ptr<HttpRequest>&)>;
  // One part of a form upload: a field with its text, or a file read when the request is sent.
  struct FormPart {
    std::string name;
    std::string value;  // the field's text, or the file's path
    bool isFile = false;
    std::string contentType;  // files only; empty: libcurl's choice by the file's name
  };

  static std::shared_ptr<HttpRequest> create(Method method, std::string url, Callback onDone);

  void setRequestHeader(const std::string& name, const std::string& value);
  void setRequestData(std::string body) { body_ = std::move(body); }
  // A POST with form parts goes as multipart/form-data, its parts in the order added, instead of
  // the request data. Sending fails, with the reason in the error message, when a file is unreadable.
  void addFormFile(const std::string& name, const std::string& path, const std::string& contentType = "");
  void addFormField(const std::string& name, const std::string& value);
  // Seconds for the whole exchange; 0 leaves libcurl's own (none).
  void setTimeout(double seconds) { timeout_ = seconds; }
  // The most bytes of answer body taken; a longer answer fails, with no status and no body, as
  // soon as it is declared or received. 0: no bound.
  void setMaxResponseSize(std::size_t bytes) { maxResponse_ = bytes; }
  // The answer's body goes into this file (created or emptied when the request is sent) instead of
  // memory, so a large answer costs no memory; the response data stays empty. What a failed
  // exchange wrote stays for the sender to remove.
  void setResponseFile(std::string path) { responseFile_ = std::move(path); }
  // A transfer that takes in fewer than `minBytes` in any `seconds` of the frame clock, waiting for
  // the answer included, fails as stalled: a server that sends a byte now and then cannot hold it.
  void setStallLimit(double seconds, std::size_t minBytes) {
    stallSeconds_ = seconds;
    stallMinBytes_ = minBytes;
  }
  // What the sender wants back in the completion (a session number, for one).
  void setUserData(std::any data) { userData_ = std::move(data); }
  const std::any& getUserData() const { return userData_; }

  bool send();
  void abort();

  Method getMethod() const { return method_; }
  const std::string& getUrl() const { return url_; }
  const std::string& getRequestData() const { return body_; }
  const std::vector<FormPart>& getForm() const { return form_; }
  int getReadyState() const { return readyState_; }
  long getStatusCode() const { return status_; }          // 0 when no answer came
  const std::string& getResponseData() const { return response_; }
  const std::string& getErrorMessage() const { return error_; }
  // How the exchange failed, so that a sender can tell a server to try again from one that is not.
  enum class Failure { None, Transfer, TooLong, Stalled, Storage };
  Failure getFailure() const { return failure_; }
  std::size_t getReceivedBytes() const { return received_; }

 private:
  friend class HttpService;
  HttpRequest(Method method, std::string url, Callback onDone)
      : method_(method), url_(std::move(url)), onDone_(std::move(onDone)) {}

  Method method_;
  std::string url_;
  Callback onDone_;
  std::vector<std::pair<std::string, std::string>> headers_;
  std::string body_;
  std::vector<FormPart> form_;
  double timeout_ = 0;
  std::size_t maxResponse_ = 0;
  std::string responseFile_;
  double stallSeconds_ = 0;
  std::size_t stallMinBytes_ = 0;
  std::any userData_;
  int readyState_ = kOpened;
  long status_ = 0;
  std::string response_;
  std::string error_;
  Failure failure_ = Failure::None;
  bool unreachable_ = false;  // the failure was the server's absence or silence
  std::size_t received_ = 0;
  double windowStart_ = 0;     // the frame clock's time when the stall window began
  std::size_t windowBytes_ = 0;  // bytes received by then
  void* file_ = nullptr;         // FILE* of the response file while the body arrives
  void* easy_ = nullptr;      // CURL*
  void* headerList_ = nullptr;  // curl_slist*
  void* mime_ = nullptr;        // curl_mime*
};

}  // namespace pf
