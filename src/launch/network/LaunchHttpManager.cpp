#include "launch/network/LaunchHttpManager.h"

#include "launch/configs/LaunchSettings.h"
#include "launch/network/LaunchProto.h"
#include "launch/network/LaunchRequestBase.h"
#include "launch/utils/LaunchLog.h"
#include "launch/utils/LaunchUtils.h"

namespace mj::launch {

void LaunchHttpManager::init() {
  const LaunchProto& proto = LaunchProto::get();
  host_ = std::make_unique<pf::SprotoHost>(proto.s2c, "package");
  host_->attach(proto.c2s);
  session_ = 0;
}

pf::Result<bool> LaunchHttpManager::sendLogServer(const std::shared_ptr<LaunchRequestBase>& request) {
  const LaunchSettings& s = launchSettings();
  return send_proto_request(request, s.kLaunchHttpEventIp, s.kLaunchHttpEventPort, s.kLaunchHttpEventPath);
}

pf::Result<bool> LaunchHttpManager::sendGameServer(const std::shared_ptr<LaunchRequestBase>& request) {
  const LaunchSettings& s = launchSettings();
  return send_proto_request(request, s.kLaunchHttpVersionIp, s.kLaunchHttpVersionPort, s.kLaunchHttpVersionPath);
}

pf::Result<bool> LaunchHttpManager::send_proto_request(const std::shared_ptr<LaunchRequestBase>& request,
                                                       const std::string& host, int port, const std::string& path) {
  if (host.empty() || port <= 0 || path.empty()) return pf::Result<bool>::failure("IP错误");
  if (!request || request->getName().empty() || request->getRequestData().is_null()) {
    return pf::Result<bool>::failure("请求的数据是nil类型");
  }
  const std::int64_t session = newSession();
  auto package = host_->request(request->getName(), request->getRequestData(), session);
  if (!package) {
    print_launch("launch request " + request->getName() + ": " + package.error());
    return pf::Result<bool>::failure(package.error());
  }
  const std::string sign = LaunchUtils::md5(package.value() + launchSettings().kGameMd5Salt);
  const std::string url = "http://" + host + ":" + std::to_string(port) + "/" + path + "?sign=" + sign;
  LaunchUtils::createHTTPRequest(
      [this, request, alive = std::weak_ptr<int>(alive_)](const std::shared_ptr<pf::HttpRequest>& done) {
        if (alive.expired()) return;
        receive(request, done->getStatusCode(), done->getReadyState() == pf::HttpRequest::kDone,
                done->getResponseData());
      },
      url, "POST", {{"Content-type", "application/octet-stream"}}, package.value());
  return pf::Result<bool>::success(true);
}

void LaunchHttpManager::receive(const std::shared_ptr<LaunchRequestBase>& request, long status, bool done,
                                const std::string& body) {
  if (!done || status < 200 || status > 206) {
    print_launch("launch request " + request->getName() + " failed, status " + std::to_string(status));
  }
  pf::Table result = {{"code", 0}};
  if (done && status == 200) {
    auto message = host_->dispatch(body);
    if (message && message.value().kind == pf::SprotoMessage::Kind::Response) {
      result = message.value().record;
      if (message.value().session) host_->forgetSession(*message.value().session);
    } else {
      print_launch("launch answer " + request->getName() + " unreadable");
    }
  }
  request->handleResponse(result);
}

}  // namespace mj::launch
