/*
 * Hosts the entry node, created by its registered view name, and finds it again through
 * TestEnterNode::of instead of keeping a pointer.
 */
#include "devtools/TestRootLayer.h"

#include "platform/engine/Director.h"
#include "ui/uikit/ViewRegistry.h"
#include "devtools/TestEnterNode.h"

namespace mj {

TestRootLayer::TestRootLayer(const pf::Table& params) : LayerBase(params) {
  addChild(ViewRegistry::createView("test.TestEnterNode"), TestEnterNode::kRootZ);
}

pf::TextPtr TestRootLayer::getVersionLabel() const {
  // Without an entry node the label is null, so callers must check it.
  const auto button = TestEnterNode::of(*this);
  return button ? button->getVersionLabel() : nullptr;
}

pf::LayerColorPtr TestRootLayer::getHLine() {
  // Each call makes a new, unattached line as wide as the window is at that moment.
  return pf::LayerColor::create(pf::Color4B(255, 255, 255, 255), pf::Director::getInstance().getWinSize().width, 1);
}

pf::LayerColorPtr TestRootLayer::getVLine() {
  return pf::LayerColor::create(pf::Color4B(255, 255, 255, 255), 1, pf::Director::getInstance().getWinSize().height);
}

}  // namespace mj
