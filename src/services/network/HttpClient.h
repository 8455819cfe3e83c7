#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "services/network/RequestBase.h"
#include "services/network/SocketClient.h"
#include "platform/net/HttpRequest.h"
#include "platform/sproto/SprotoHost.h"

namespace mj {

// Posts one signed package per request to the login, game or resource server and hands the decoded
// answer to the request object; a request that gets no usable answer is answered with code 0.
// The login server has two hosts: a login that one of them cannot answer is sent to the other.
class HttpClient {
 public:
  static HttpClient& getInstance();
  static void reset();

  SendResult sendLoginServer(const RequestPtr& request);
  SendResult sendGameServer(const RequestPtr& request);
  SendResult sendResourceServer(const RequestPtr& request);
  SendResult send_proto_request(const RequestPtr& request, const std::string& host, int port,
                                const std::string& path = "pb");
  void onRequestFinished(const std::shared_ptr<pf::HttpRequest>& request);

  std::int64_t getSession() const { return session_; }
  std::size_t getWaitingCount() const { return requesterDict_.size(); }

  // md5 of the package followed by the salt, as 32 lower-case hexadecimal characters.
  static std::string sign(const std::string& package, const std::string& salt);

 private:
  using AnswerHandler = std::function<void(const pf::Table& answer)>;
  struct Requester {
    RequestPtr request;
    AnswerHandler handle;
  };
  HttpClient();
  SendResult send(const RequestPtr& request, const std::string& host, int port, const std::string& path,
                  AnswerHandler handle);
  pf::Table decodeAnswer(std::int64_t session, const pf::HttpRequest& request);

  pf::SprotoHost host_;
  std::int64_t session_ = 0;
  std::map<std::int64_t, Requester> requesterDict_;
  std::map<std::int64_t, std::shared_ptr<pf::HttpRequest>> requestDict_;
};

HttpClient& gHttpClient();

}  // namespace mj
