#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "services/network/SocketClient.h"
#include "devtools/TestLayerBase.h"

namespace mj {

// The server clock tool: asks the game server to set its clock or the player's registration time
// to a typed date, or to return to the real clock; then the client re-synchronises and asks the
// gift-package conditions again.
class TestServerChangeLayer : public TestLayerBase {
 public:
  static constexpr const char* kMessage = "package_test_system_time";
  static constexpr const char* kDone = "服务器修改成功";
  static constexpr const char* kFailed = "服务器修改失败，请重试！";
  enum Reset { kRealTime = 0, kServerTime = 1, kRegisterTime = 2 };

  static std::shared_ptr<TestServerChangeLayer> create();
  TestServerChangeLayer() = default;

  const TestInputRow& getServerTimeRow() const { return serverRow_; }
  const TestInputRow& getRegisterTimeRow() const { return registerRow_; }
  // Sends the request of a button: the upper row's text for 1, the lower row's for 2, none for 0.
  SendResult sendReset(Reset reset);

 protected:
  void buildContent() override;

 private:
  void answered(Reset reset, std::optional<std::int64_t> time, int code, const pf::Table& answer);

  TestInputRow serverRow_;
  TestInputRow registerRow_;
};

}  // namespace mj
