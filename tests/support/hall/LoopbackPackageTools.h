#pragma once
#include <cstdint>
#include <vector>

#include "support/hall/LoopbackGameServer.h"

namespace testsupport {

// The developer package messages on a loopback game server: "package_clear" answers with the
// cleared kind (or another result code when a test asks for a failure); "package_test_zhuanyun"
// answers 200 and pushes the luck-change chance for the gold taken away, as the server does when a
// player loses everything.
class LoopbackPackageTools {
 public:
  explicit LoopbackPackageTools(LoopbackGameServer& server);

  void setClearCode(int code) { clearCode_ = code; }
  // The luck-change push's goods id and offer end; 0 sends no push.
  void setZhuanYunOffer(int gid, std::int64_t endTimestamp) {
    zhuanYunGid_ = gid;
    zhuanYunEnd_ = endTimestamp;
  }
  const std::vector<int>& getClearedKinds() const { return cleared_; }
  const std::vector<std::int64_t>& getTakenGold() const { return taken_; }

 private:
  LoopbackGameServer& server_;
  int clearCode_ = 200;
  int zhuanYunGid_ = 0;
  std::int64_t zhuanYunEnd_ = 0;
  std::vector<int> cleared_;
  std::vector<std::int64_t> taken_;
};

}  // namespace testsupport
