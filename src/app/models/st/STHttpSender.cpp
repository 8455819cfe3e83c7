/*
 * Posts statistics to the resource server: bad input is refused at once, and otherwise the
 * asynchronous answer is decoded, used to set the clock and handed to the callback.
 */
#include "app/models/st/STHttpSender.h"

#include "app/utils/ServerAddresses.h"
#include "app/utils/VKTime.h"
#include "platform/net/HttpRequest.h"

namespace mj {

namespace {

// Returning false lets callers refuse in one statement; a null message pointer is allowed.
bool refuse(std::string* message, const char* why) {
  if (message) *message = why;
  return false;
}

}  // namespace

bool STHttpSender::sendResourceServer(const std::string& name, const pf::Table& data, Callback callback,
                                      std::string* message) {
  const ServerAddresses& servers = serverAddresses();
  if (servers.ResourceHttpIp.empty()) return refuse(message, "IP错误");
  if (name.empty() || data.is_null()) return refuse(message, "请求的数据是nil类型");
  const std::string url = "http://" + servers.ResourceHttpIp + ":" + std::to_string(servers.ResourceHttpPort) + "/";
  auto request = pf::HttpRequest::create(
      pf::HttpRequest::Method::Post, url, [callback](const std::shared_ptr<pf::HttpRequest>& done) {
        pf::Table answer = pf::Table{{"code", 0}};
        if (done->getStatusCode() == 200) {
          pf::Table decoded = pf::Table::parse(done->getResponseData(), nullptr, false);
          // A body that is not an object, such as an array, leaves the default code 0 in place.
          if (decoded.is_object()) answer = std::move(decoded);
        }
        const pf::Table& sysTime = answer.value("sysTime", pf::Table());
        // The clock is set before the callback runs, so the callback already sees the corrected
        // time.
        if (sysTime.is_number() && sysTime.get<double>() > 100000000) VKTime::SynTime(sysTime.get<std::int64_t>());
        const pf::Table& code = answer.value("code", pf::Table());
        // A missing or non-numeric code is reported as 0.
        if (callback) callback(code.is_number() ? code.get<int>() : 0, answer);
      });
  request->setRequestHeader("Content-Type", "application/json");
  request->setRequestData(pf::Table{{"name", name}, {"data", data}}.dump());
  request->setTimeout(15);
  if (!request->send()) return refuse(message, "IP错误");
  return true;
}

}  // namespace mj
