#include "devtools/TestRootLayer.h"

#include <string>

#include "platform/engine/Director.h"
#include "services/utils/AppMiddleManager.h"
#include "ui/uikit/ViewRegistry.h"
#include "devtools/TestEnterNode.h"

namespace mj {

TestRootLayer::TestRootLayer(const pf::Table& params) : LayerBase(params) {
  addVersionLine();
  addChild(ViewRegistry::createView("test.TestEnterNode"), TestEnterNode::kRootZ);
}

pf::LayerColorPtr TestRootLayer::getHLine() {
  return pf::LayerColor::create(pf::Color4B(255, 255, 255, 255), pf::Director::getInstance().getWinSize().width, 1);
}

pf::LayerColorPtr TestRootLayer::getVLine() {
  return pf::LayerColor::create(pf::Color4B(255, 255, 255, 255), 1, pf::Director::getInstance().getWinSize().height);
}

void TestRootLayer::addVersionLine() {
  std::string line = kVersionFormat;
  line.replace(line.find("%s"), 2, gAppMiddleMgr().getVersion());
  versionLabel_ = pf::Text::create(line, "", kVersionSize);
  versionLabel_->setTextColor(pf::Color4B(162, 159, 159, 255));
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  versionLabel_->setPosition(screen.width / 2, screen.height - kVersionBelowTop);
  addChild(versionLabel_, 1);
}

}  // namespace mj
