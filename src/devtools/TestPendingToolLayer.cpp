/*
 * Fills a placeholder window with a single text at mid-screen, made from the title and view name
 * it was created with.
 */
#include "devtools/TestPendingToolLayer.h"

#include "platform/engine/Director.h"
#include "platform/ui/Text.h"

namespace mj {

std::shared_ptr<TestPendingToolLayer> TestPendingToolLayer::create(const std::string& title,
                                                                   const std::string& viewName) {
  return TestLayerBase::make<TestPendingToolLayer>(title, viewName);
}

TestPendingToolLayer::TestPendingToolLayer(std::string title, std::string viewName)
    : title_(std::move(title)), viewName_(std::move(viewName)) {}

void TestPendingToolLayer::buildContent() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  // One label carries all three lines through embedded line breaks, so an empty view name leaves a
  // blank second line.
  auto label = pf::Text::create(title_ + "\n" + viewName_ + "\n还没有这个工具", "", 34);
  label->setTextColor(pf::Color4B(255, 255, 255, 255));
  label->setPosition(screen.width / 2, screen.height / 2);
  addChild(label, 2);
}

}  // namespace mj
