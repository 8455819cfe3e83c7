#pragma once
#include <cstddef>
#include <memory>
#include <unordered_map>

namespace pf {

class HttpRequest;

// Owner of the libcurl multi handle and of every request in flight. While requests are in flight it
// polls them once per frame on the director's scheduler; nothing here blocks and no callback runs on
// another thread.
class HttpService {
 public:
  static HttpService& getInstance();
  // Drops every request in flight (without callbacks) and starts clean; for tests.
  static void reset();

  ~HttpService();
  HttpService(const HttpService&) = delete;
  HttpService& operator=(const HttpService&) = delete;

  // Moves every transfer forward and runs the callbacks of those that finished.
  void poll();
  std::size_t activeCount() const { return active_.size(); }

 private:
  friend class HttpRequest;
  HttpService();
  // libcurl's write callback: appends to the request's body within its bound.
  static std::size_t receive(char* data, std::size_t size, std::size_t count, void* request);
  bool start(const std::shared_ptr<HttpRequest>& request);
  void stop(HttpRequest& request);
  void finish(HttpRequest& request, int curlCode);
  // True when the request has gone a stall window without its bytes; it is then marked done.
  static bool stalled(HttpRequest& request, double now);
  void pollEveryFrame(bool on);

  void* multi_ = nullptr;  // CURLM*
  std::unordered_map<void*, std::shared_ptr<HttpRequest>> active_;
};

}  // namespace pf
