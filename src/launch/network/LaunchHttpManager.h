#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/Result.h"
#include "platform/sproto/SprotoHost.h"

namespace mj::launch {

class LaunchRequestBase;

// The launcher's channel for binary messages: each request is one signed HTTP POST whose body is an
// sproto package, answered in the body of the same exchange. Nothing is queued or retried.
class LaunchHttpManager {
 public:
  void init();
  void clear() {}

  std::int64_t newSession() { return ++session_; }
  // To the event endpoint, and to the second endpoint of the settings.
  pf::Result<bool> sendLogServer(const std::shared_ptr<LaunchRequestBase>& request);
  pf::Result<bool> sendGameServer(const std::shared_ptr<LaunchRequestBase>& request);
  // True once sent; "IP错误" without host, port or path, "请求的数据是nil类型" without a name or data.
  pf::Result<bool> send_proto_request(const std::shared_ptr<LaunchRequestBase>& request, const std::string& host,
                                      int port, const std::string& path);

 private:
  void receive(const std::shared_ptr<LaunchRequestBase>& request, long status, bool done, const std::string& body);

  std::unique_ptr<pf::SprotoHost> host_;
  std::int64_t session_ = 0;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // answers after destruction are dropped
};

}  // namespace mj::launch
