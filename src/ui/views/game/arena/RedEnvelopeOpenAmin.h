#pragma once
#include <functional>
#include <memory>

#include "services/models/arena/ArenaMemberData.h"
#include "ui/uikit/NodeBase.h"

namespace mj {

// Interim: the red envelope opening's interface until its view lands.
class RedEnvelopeOpenAmin : public NodeBase {
 public:
  static std::shared_ptr<RedEnvelopeOpenAmin> create(long long rewardGold, const ArenaMemberDataArr& playerDataArr) {
    (void)playerDataArr;
    auto node = NodeBase::create<RedEnvelopeOpenAmin>();
    node->gold_ = rewardGold;
    return node;
  }
  void setAnimEndCallback(std::function<void()> callback) { callback_ = std::move(callback); }
  long long gold_ = 0;
  std::function<void()> callback_;
};

}  // namespace mj
