#pragma once
#include <functional>
#include <memory>

#include "services/models/arena/ArenaMemberData.h"
#include "ui/uikit/NodeBase.h"

namespace mj {

// Interim: the team result animation's interface until its view lands.
class TeamLoseAnimNode : public NodeBase {
 public:
  static std::shared_ptr<TeamLoseAnimNode> create(const ArenaMemberDataArr& members) {
    auto node = NodeBase::create<TeamLoseAnimNode>();
    node->members_ = members;
    return node;
  }
  void setAnimEndCallback(std::function<void()> callback) { callback_ = std::move(callback); }
  ArenaMemberDataArr members_;
  std::function<void()> callback_;
};

}  // namespace mj
