/*
 * Puts the version line at the top of the screen and, in developer builds, adds the entry node of
 * the test tools.
 */
#include "ui/views/test/TestRootLayer.h"

#include <string>

#include "platform/engine/Director.h"
#include "services/utils/AppMiddleManager.h"
#if !MJ_IS_RELEASE
#include "ui/uikit/ViewRegistry.h"
#include "ui/views/test/TestEnterNode.h"
#include "ui/views/test/TestViews.h"
#endif

namespace mj {

TestRootLayer::TestRootLayer(const pf::Table& params) : LayerBase(params) {
  addVersionLine();
#if !MJ_IS_RELEASE
  // The tools exist in developer builds only; the first developer layer registers them.
  TestViews::registerViews();
  // The node is created by its registered name, so registerViews() has to come first.
  addChild(ViewRegistry::createView("test.TestEnterNode"), TestEnterNode::kRootZ);
#endif
}

void TestRootLayer::addVersionLine() {
  std::string line = kVersionFormat;
  // kVersionFormat must keep its "%s": without it find() returns npos and replace() throws
  // out_of_range.
  line.replace(line.find("%s"), 2, gAppMiddleMgr().getVersion());
  versionLabel_ = pf::Text::create(line, "", kVersionSize);
  versionLabel_->setTextColor(pf::Color4B(162, 159, 159, 255));
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  versionLabel_->setPosition(screen.width / 2, screen.height - kVersionBelowTop);
  addChild(versionLabel_, 1);
}

}  // namespace mj
