#pragma once
#include "app/uikit/LayerBase.h"

namespace mj {

// The launcher's in-app update overlay. Still empty: it keeps the holder node that its progress
// bars will be drawn into once the in-app update is built.
class AppVersionRootLayer : public LayerBase {
 public:
  explicit AppVersionRootLayer(const pf::NodePtr& progressRootNode = nullptr) : progressRootNode_(progressRootNode) {}

  const pf::NodePtr& getProgressRootNode() const { return progressRootNode_; }

 private:
  pf::NodePtr progressRootNode_;
};

}  // namespace mj
