/*
 * Fills, sizes and toggles a panel made of two sibling nodes: a background frame and, above it,
 * the content. showGroup clears the content and has setGroup place the entries, after which both
 * nodes are resized and centred on the panel's origin. shown_ is the state that showGroup,
 * hideGroup and the touch handler share; the listener stays in place while the panel is hidden, so
 * the handler tests that flag first.
 */
#include "ui/views/game/table/SeatTingGroupNode.h"

#include <algorithm>
#include <cstdio>

#include "services/configs/DisplayConfig.h"
#include "services/configs/MjConfig.h"
#include "services/utils/NodeHelpers.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/game/seat/CardNode.h"
#include "platform/engine/Director.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace mj {
namespace {

constexpr float kDesignWidth = 1136;
constexpr int kFrameZ = 1, kContentZ = 5;
constexpr float kLabelSize = 18;
const pf::Color3B kCountColor{255, 214, 80};
const pf::Color3B kNoneLeftColor{200, 200, 200};

pf::LabelPtr itemLabel(const std::string& text, const pf::Color3B& colour, float y) {
  auto label = pf::Label::createWithSystemFont(text, "", kLabelSize);
  label->setTextColor(pf::Color4B{colour.r, colour.g, colour.b, 255});
  label->setPosition(0, y);
  return label;
}

}  // namespace

void SeatTingGroupNode::initLayout() {
  KitAtlas::addPlist(kAtlas);
  // A display 1420 wide gives scale 1.25 and puts the panel 130 / 1.25 = 104 below the centre.
  const float scale = static_cast<float>(displayTable.width / kDesignWidth);
  setScale(scale);
  setPosition(static_cast<float>(displayTable.cx),
              static_cast<float>(displayTable.cy - 130 * kDesignWidth / displayTable.width));
  frameNode_ = newFrameNode(50, 156);
  frameNode_->setPosition(-25, -78);
  addChild(frameNode_, kFrameZ);
  contentNode_ = pf::Node::create();
  contentNode_->setPosition(-25, -78);
  addChild(contentNode_, kContentZ);
}

pf::NodePtr SeatTingGroupNode::newFrameNode(float width, float height) {
  auto frame = pf::Node::create();
  frame->setContentSize({width, height});
  auto bg = pf::Scale9Sprite::create(std::string("#") + kBgFrame);
  bg->setName("bg");
  frame->addChild(bg);
  // resetFrameSize works on frameNode_, so the member is set before that call; calling this method
  // again therefore replaces the panel's frame.
  frameNode_ = frame;
  resetFrameSize(width, height);
  return frame;
}

void SeatTingGroupNode::resetFrameSize(float width, float height) {
  frameNode_->setContentSize({width, height});
  if (auto bg = frameNode_->getChildByName("bg")) {
    bg->setContentSize({width, height});
    bg->setPosition(width / 2, height / 2);
  }
}

pf::NodePtr SeatTingGroupNode::addGroupItem(const SeatWaitWinDataPtr& wait, bool isShowPoint) {
  const bool noneLeft = wait->getCount() == 0;
  const pf::Color3B colour = noneLeft ? kNoneLeftColor : kCountColor;
  auto card = CardNode::create(wait->getCardData(), {{"state", MjConfig::kBottomHandStandShowState}});
  card->setScale(kCardScale);
  if (noneLeft) card->setNumGray(true);
  // The size is that of the unscaled tile, hence the factor kCardScale below: an 80 by 120 tile
  // gives an entry of 60 by 158.
  const pf::Size tile = card->getContentSize();
  auto item = pf::Node::create();
  item->setContentSize({tile.width * kCardScale + 8, tile.height * kCardScale + 80});
  item->setAnchorPoint({0.5f, 0.5f});
  item->addChild(card);
  if (isShowPoint) {
    // Digits, unit and closing zero share these 32 bytes and snprintf cuts what does not fit, so
    // an override of getPointUnit has to stay short.
    char text[32];
    std::snprintf(text, sizeof text, "%d%s", wait->getPoint(), getPointUnit().c_str());
    item->addChild(itemLabel(text, colour, tile.height * kCardScale - 20));
  }
  item->addChild(itemLabel(std::to_string(wait->getCount()) + "张", colour, -tile.width * kCardScale + 5));
  return item;
}

void SeatTingGroupNode::setGroup(const std::vector<SeatWaitWinDataPtr>& waits, bool isShowPoint, bool isSingle) {
  auto icon = pf::Sprite::create(isShowPoint ? kPointIcon : kPlainIcon);
  const float offset = isShowPoint ? 5 : -7;
  const pf::Size iconSize = icon->getContentSize();
  contentNode_->addChild(icon);
  auto header = pf::Sprite::create(std::string("#") + kHeaderFrame);
  header->setScale(0.4f);
  header->setAnchorPoint({0, 0.5f});
  header->setPosition(20, 45);
  contentNode_->addChild(header);
  if (isSingle) {
    // The hidden icon still takes its room in the layout, since iconSize is used below either way.
    icon->setVisible(false);
    header->setPosition(20, 70);
  }

  pf::Size item;
  int index = 0;
  for (const auto& wait : waits) {
    // A null wait leaves no gap, because index grows with placed entries alone.
    if (!wait) continue;
    auto entry = addGroupItem(wait, isShowPoint);
    item = entry->getContentSize();
    // Index 13 becomes column 1, row 2. The y position grows with the row, so a later row stands
    // above the earlier one.
    const int column = index % kColumns + 1, row = index / kColumns + 1;
    entry->setPosition(column * item.width + 25 + iconSize.width, (item.height + 2) * row);
    contentNode_->addChild(entry);
    ++index;
  }
  const int count = index;
  // Rounds up: 13 entries make (13 + 12) / 13 = 1 row and 14 make 2. The size of the last entry
  // placed stands for all of them here.
  const int rows = (count + kColumns - 1) / kColumns;
  const float width = std::min(count, kColumns) * item.width + 50 + iconSize.width;
  const float height = item.height * rows + offset;

  resetFrameSize(width, height);
  frameNode_->setPosition(-width / 2, -height / 2);
  contentNode_->setPosition(-width / 2, -height / 2);
  contentNode_->setContentSize({width, height});
  icon->setPosition(iconSize.width - 5, item.height * rows - iconSize.height + 5 + offset);
}

void SeatTingGroupNode::showGroup(const std::vector<SeatWaitWinDataPtr>& waits, bool isShowPoint, bool isSingle) {
  // setGroup adds children without removing any, so a refill would otherwise pile new tiles on the
  // old ones.
  contentNode_->removeAllChildren();
  setGroup(waits, isShowPoint, isSingle);
  if (shown_) return;
  shown_ = true;
  setVisible(true);
}

void SeatTingGroupNode::hideGroup() {
  // A new panel already has shown_ false, so this returns without touching the node; its first
  // hiding has to be done with setVisible.
  if (!shown_) return;
  shown_ = false;
  setVisible(false);
}

void SeatTingGroupNode::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  // The node can enter the screen more than once; a listener that is still registered is kept, so
  // one touch is not handled twice.
  if (touchListener_ && touchListener_->isRegistered()) return;
  touchListener_ = pf::EventListenerTouchOneByOne::create();
  touchListener_->setSwallowTouches(true);
  touchListener_->onTouchBegan = [this](const pf::Touch& touch) { return onTouchBegan(touch); };
  pf::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(touchListener_, this);
}

bool SeatTingGroupNode::onTouchBegan(const pf::Touch& touch) {
  if (!shown_) return false;
  // Returning true claims the touch, and with swallowing on it does not reach what lies below.
  if (NodeHelpers::containsWorldPoint(*contentNode_, touch.getLocation())) return true;
  // Closed, and the touch goes on to what lies below.
  hideGroup();
  return false;
}

}  // namespace mj
