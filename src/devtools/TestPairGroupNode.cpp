#include "devtools/TestPairGroupNode.h"

#include "platform/engine/Director.h"
#include "platform/ui/Text.h"
#include "services/configs/DisplayConfig.h"
#include "devtools/TestCardText.h"
#include "ui/uikit/ViewRegistry.h"
#include "devtools/TestTableArt.h"

namespace mj {

std::shared_ptr<TestPairGroupNode> TestPairGroupNode::create() { return TestLayerBase::make<TestPairGroupNode>(); }

TestPairGroupNode::TestPairGroupNode() = default;

void TestPairGroupNode::buildContent() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  TestTableArt::addTableBackground(*this, 1);
  panel_ = std::static_pointer_cast<SeatPairGroupNode>(ViewRegistry::createView(SeatPairGroupNode::kViewName));
  addChild(panel_, 2);
  std::weak_ptr<TestPairGroupNode> weak = std::static_pointer_cast<TestPairGroupNode>(shared_from_this());
  pairsRow_ = newInput(kPairsTitle, kInputWidth, kDefaultPairs, [weak](pf::EditBox&, const std::string& text) {
    if (auto self = weak.lock()) self->updatePairs(text);
  });
  pairsRow_.node->setPosition(screen.width / 2, screen.height - 120);
  addChild(pairsRow_.node, 3);
  auto hint = pf::Text::create(TestCardText::kPairHint, "", 26);
  hint->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  hint->setPosition(screen.width / 2, screen.height - 170);
  addChild(hint, 3);
  updatePairs(kDefaultPairs);
}

void TestPairGroupNode::updatePairs(const std::string& text) {
  const PairDataArr pairs = TestCardText::parsePairs(text);
  panel_->showGroup(pairs);
  centrePanel(pairs.size());
}

void TestPairGroupNode::centrePanel(std::size_t count) {
  // The panel stands on its right middle and grows leftwards: its back button, then the choices,
  // each overlapping the one before.
  using Panel = SeatPairGroupNode;
  const float cells = count ? Panel::kCellWidth + (count - 1) * (Panel::kCellWidth - Panel::kCellOverlap) : 0;
  const float width = (Panel::kButtonSide + cells) * panel_->getScale();
  const float screenWidth = pf::Director::getInstance().getWinSize().width;
  panel_->setPosition(screenWidth / 2 + width / 2,
                      kPanelHeight * SeatPairGroupNode::kScaleBase / static_cast<float>(displayTable.width));
}

}  // namespace mj
