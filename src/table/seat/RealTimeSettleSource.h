#pragma once
#include <optional>

namespace mj {

// What a seated player reads of a running settlement of the regional rule families: the gold it
// moves for one uid, if any.
class RealTimeSettleSource {
 public:
  virtual ~RealTimeSettleSource() = default;
  virtual std::optional<long long> getDeltaGoldWithUid(int uid) const = 0;
};

}  // namespace mj
