#pragma once
#include <memory>

#include "services/models/arena/ArenaMemberData.h"
#include "ui/uikit/NodeBase.h"

namespace mj {

// Interim: the watch panel's interface until its view lands.
class OnlookNode : public NodeBase {
 public:
  static std::shared_ptr<OnlookNode> create() { return NodeBase::create<OnlookNode>(); }
  void reloadView(const ArenaMemberDataArr& onlookers) { onlookers_ = onlookers; }
  ArenaMemberDataArr onlookers_;
};

}  // namespace mj
