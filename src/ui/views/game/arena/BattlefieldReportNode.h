#pragma once
#include <functional>
#include <memory>

#include "platform/base/Table.h"
#include "services/utils/NodeHelpers.h"
#include "ui/uikit/NodeBase.h"

namespace mj {

// Interim: the battlefield banner's interface until its view lands.
class BattlefieldReportNode : public NodeBase {
 public:
  static std::shared_ptr<BattlefieldReportNode> create(const pf::Table& report) {
    auto node = NodeBase::create<BattlefieldReportNode>();
    node->report_ = report;
    return node;
  }
  void playAnim(std::function<void()> callback) {
    NodeHelpers::performWithDelay(*this, [this, callback] {
      auto keep = shared_from_this();
      removeFromParent();
      if (callback) callback();
    }, 1.8f);
  }
  pf::Table report_;
};

}  // namespace mj
