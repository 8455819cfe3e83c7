#pragma once
#include <functional>
#include <string>

#include "platform/base/Table.h"

namespace mj {

// Message names of the two statistics requests.
inline constexpr const char* REQUEST_EVENT = "event_upload";
inline constexpr const char* REQUEST_EVENT_COUNT = "event_count_upload";

// Carries a statistics request to the resource server as one HTTP POST of {name, data} in JSON.
// The answer reaches the callback once: an HTTP status other than 200 as code 0, otherwise the
// decoded answer's code; an answer's sysTime above 100000000 re-synchronises the server clock.
class STHttpSender {
 public:
  using Callback = std::function<void(int code, const pf::Table& response)>;
  // False and "IP错误" without a server address, false and "请求的数据是nil类型" without a
  // name or data.
  static bool sendResourceServer(const std::string& name, const pf::Table& data, Callback callback,
                                 std::string* message);
};

}  // namespace mj
