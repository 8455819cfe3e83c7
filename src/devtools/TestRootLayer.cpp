#include "devtools/TestRootLayer.h"

#include "ui/uikit/ViewRegistry.h"
#include "devtools/TestEnterNode.h"

namespace mj {

TestRootLayer::TestRootLayer(const pf::Table& params) : LayerBase(params) {
  addChild(ViewRegistry::createView("test.TestEnterNode"), TestEnterNode::kRootZ);
}

pf::TextPtr TestRootLayer::getVersionLabel() const {
  const auto button = TestEnterNode::of(*this);
  return button ? button->getVersionLabel() : nullptr;
}

}  // namespace mj
